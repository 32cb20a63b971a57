#pragma once
// Small behaviours that attack templates combine beside their damage carrier: inheriting a parent
// attack's damage, one push at start, a forced orientation and a timed removal.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/physics/rigidbody.h"

namespace mh::game {

// A carrier made by another attack hits with that attack's rolled damage and side.
class BulletChildGetDamageC : public Component {
 public:
  Handle<SceneObject> master;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("master", &BulletChildGetDamageC::master);
  }
};

class AutoAddForce : public Component {
 public:
  float force = 3500.0f;
  Handle<Rigidbody> target;  // the object's own body when empty
  Vec3 direction{0, 0, -1};  // in the object's own frame

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("force", &AutoAddForce::force).field("target", &AutoAddForce::target);
    d.field("direction", &AutoAddForce::direction);
  }
};

class AutoSetRotation : public Component {
 public:
  Vec3 rotationSet{0};  // Euler degrees, world

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("rotationSet", &AutoSetRotation::rotationSet);
  }
};

class DestroyObjectC : public Component {
 public:
  float duration = 1.5f;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("duration", &DestroyObjectC::duration);
  }
};

}  // namespace mh::game
