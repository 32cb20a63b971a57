#pragma once
// The character controller: an upright capsule moved by game code with collide-and-slide. It climbs
// steps up to `stepOffset`, will not walk up slopes steeper than `slopeLimit`, follows the ground
// down while it stands on it, and never passes through geometry however fast it moves. Its capsule
// is also a collider: triggers see it, casts hit it, rigid bodies bump into it (it does not push).
#include <cstdint>
#include <limits>

#include "engine/physics/collider.h"

namespace mh {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) { return CollisionFlags(uint8_t(a) | uint8_t(b)); }
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
inline bool any(CollisionFlags flags, CollisionFlags which) { return (uint8_t(flags) & uint8_t(which)) != 0; }

class CharacterMover : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // whole capsule, caps included
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees

  ShapeKind kind() const override { return ShapeKind::Capsule; }

  // Moves by `displacement` (world units), sliding along what it touches. No gravity is applied.
  CollisionFlags move(Vec3 displacement);
  // Moves at `speed` (units per second, vertical part ignored) for this frame's time, with gravity.
  // Returns whether the mover stands on the ground afterwards.
  bool simpleMove(Vec3 speed);

  bool isGrounded() const { return any(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // The displacement actually made by the last move, per second of frame time.
  Vec3 velocity() const { return velocity_; }

  template <class D>
  static void describe(D& d) {
    d.field("center", &CharacterMover::center)
        .field("radius", &CharacterMover::radius)
        .field("height", &CharacterMover::height)
        .field("stepOffset", &CharacterMover::stepOffset)
        .field("slopeLimit", &CharacterMover::slopeLimit);
  }

 protected:
  Vec3 dimensions() const override { return {radius, height, 0}; }
  bool upright() const override { return true; }

 private:
  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_{0};
  float fallSpeed_ = 0;  // simpleMove's vertical speed
  // The cosine of the steepest walkable slope (a little less), worked out again when slopeLimit changes.
  float slopeCosine();
  float cosineOf_ = std::numeric_limits<float>::quiet_NaN();
  float cosine_ = 0;
};

}  // namespace mh
