#pragma once
// A body moved by the simulation: gravity, forces, impulses and collisions. It is made of the solid
// colliders on its own object. Game code may still move its object directly (the body follows and
// keeps its velocity, so gravity and collisions go on acting); a kinematic body moves only that way.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace mh {

struct BodyState;

enum class ForceMode {
  Force,           // continuous, scaled by mass and the step length
  Acceleration,    // continuous, regardless of mass
  Impulse,         // at once, scaled by mass
  VelocityChange,  // at once, regardless of mass
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vec3 v);

  // Forces act on the next physics step; forces along a local direction are turned into world
  // space now. Kinematic bodies ignore them.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addImpulse(Vec3 impulse) { addForce(impulse, ForceMode::Impulse); }
  void addRelativeImpulse(Vec3 localImpulse) { addRelativeForce(localImpulse, ForceMode::Impulse); }

  void onEnabled() override;
  void onDisabled() override;
  void onRemoved() override;

  template <class D>
  static void describe(D& d) {
    d.field("mass", &Rigidbody::mass)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation);
  }

 private:
  friend struct PhysicsImpl;
  std::unique_ptr<BodyState> state_;
  Vec3 velocity_{0};  // until the body is built
  Vec3 angularVelocity_{0};
  Vec3 pendingForce_{0};     // world space, applied on the next step
  Vec3 pendingVelocity_{0};  // velocity change from impulses, applied on the next step
};

}  // namespace mh
