#pragma once
// A part of an attack template: one push when the attack starts.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/physics/rigidbody.h"

namespace mh::game {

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

}  // namespace mh::game
