#pragma once
// The physics world of a World: it takes in the colliders, bodies and character movers of the
// scene, advances them in the fixed physics steps and then reports, once per start and end,
// trigger entries and exits and collision starts to every component of both objects (the side whose
// collider was made first hears first). Contacts of objects that are being removed are never
// reported, not even when a callback earlier in the same report asked for the removal.
//
// Queries see colliders as of the last physics step, plus colliders added since and every character
// mover's latest move.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_system.h"

namespace mh {

class Collider;
class Rigidbody;
struct PhysicsImpl;

// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

struct RayHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  std::string tag;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

class Physics : public WorldSystem {
 public:
  explicit Physics(World& world);
  ~Physics() override;

  void physicsStep(World& world, float dt) override;
  void objectRemoved(SceneObject& object) override;

  Vec3 gravity() const;
  void setGravity(Vec3 g);

  // Nearest collider along the ray within `maxDistance`. Rays starting inside a collider do not hit it.
  std::optional<RayHit> rayCast(Vec3 origin, Vec3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
                                Triggers triggers = Triggers::Hit);
  // First collider on the segment from `from` to `to`.
  std::optional<RayHit> lineCast(Vec3 from, Vec3 to, Triggers triggers = Triggers::Hit);
  // Every collider touching the sphere, in creation order.
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, Triggers triggers = Triggers::Hit);
  void overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, Triggers triggers = Triggers::Hit);
  // The same, less the colliders whose object carries neither tag: what the other call's list would
  // hold after leaving those out, at the cost of testing only the tagged ones.
  void overlapSphereTagged(Vec3 center, float radius, std::string_view tag, std::string_view orTag,
                           std::vector<Collider*>& out, Triggers triggers = Triggers::Hit);

  // The two colliders pass through each other and report no contact while the exemption stands.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool isCollisionIgnored(const Collider& a, const Collider& b) const;

  PhysicsImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<PhysicsImpl> impl_;
};

}  // namespace mh
