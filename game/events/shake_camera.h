#pragma once
// ShakeCameraC: one shake of the follow camera when it first becomes active (an explosion, a
// landing). The camera ignores it while a shake is already under way.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class ShakeCameraC : public Component {
 public:
  float shakeValue = 0.3f;
  float shakeDuration = 0.3f;
  void onFirstFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("shakeValue", &ShakeCameraC::shakeValue).field("shakeDuration", &ShakeCameraC::shakeDuration);
  }
};

}  // namespace mh::game
