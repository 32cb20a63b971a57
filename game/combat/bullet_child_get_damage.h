#pragma once
// A part of an attack template, beside its damage carrier.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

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

}  // namespace mh::game
