#pragma once
// Colliders: the shapes physics knows an object by. A collider on an object with a Rigidbody becomes
// part of that body; without one it is static and follows its object whenever game code moves it.
// A trigger collider blocks nothing and reports what enters and leaves it.
//
// Shapes take the object's world scale. Fields may be edited at any time; primitive shapes pick the
// change up at the next physics step.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class btCollisionShape;

namespace mh {

class Physics;
class Rigidbody;
struct ColliderState;

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, HeightField, Mesh };

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  Vec3 center{0};  // in the object's own axes, scaled with it
  bool isTrigger = false;

  virtual ShapeKind kind() const = 0;
  // The body this collider is part of, once physics has taken it in.
  Rigidbody* attachedRigidbody() const;
  // Creation order; queries that return several colliders sort by it.
  uint64_t order() const { return order_; }

  void onEnabled() override;
  void onDisabled() override;
  void onRemoved() override;

  template <class D>
  static void describeCollider(D& d) {
    d.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger);
  }

 protected:
  friend class Physics;
  friend struct PhysicsImpl;
  // The shape's size before scaling: box size, (radius, 0, 0), (radius, height, 0).
  virtual Vec3 dimensions() const { return Vec3(0); }
  // Terrain data is read when the shape is built; a new revision makes physics build it again.
  virtual uint32_t revision() const { return 0; }
  // The Bullet shape for this collider at `scale`; null with `error` set when the fields are unusable.
  virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, ColliderState& state, std::string& error) const;
  // Character movers keep their capsule upright whatever the object's rotation.
  virtual bool upright() const { return false; }

  Physics& physics() const;
  ColliderState* state() const { return state_.get(); }

 private:
  std::unique_ptr<ColliderState> state_;
  uint64_t order_;
  int ignoreCount_ = 0;  // nonzero when some exempt pair may name this collider (a quick test)
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};
  ShapeKind kind() const override { return ShapeKind::Box; }
  template <class D>
  static void describe(D& d) {
    describeCollider(d);
    d.field("size", &BoxCollider::size);
  }

 protected:
  Vec3 dimensions() const override { return size; }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ShapeKind kind() const override { return ShapeKind::Sphere; }
  template <class D>
  static void describe(D& d) {
    describeCollider(d);
    d.field("radius", &SphereCollider::radius);
  }

 protected:
  Vec3 dimensions() const override { return {radius, 0, 0}; }
};

// Along the object's Y axis; `height` is the whole length, caps included.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  ShapeKind kind() const override { return ShapeKind::Capsule; }
  template <class D>
  static void describe(D& d) {
    describeCollider(d);
    d.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
  }

 protected:
  Vec3 dimensions() const override { return {radius, height, 0}; }
};

}  // namespace mh
