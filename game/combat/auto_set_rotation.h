#pragma once
// A part of an attack template: a forced orientation when the attack starts.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class AutoSetRotation : public Component {
 public:
  Vec3 rotationSet{0};  // Euler degrees, world

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("rotationSet", &AutoSetRotation::rotationSet);
  }
};

}  // namespace mh::game
