#pragma once
// Bobs a prop: moves it along its own axes and turns back every `duration` seconds.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class UpDownObjectC : public Component {
 public:
  float moveX = 0, moveY = 5, moveZ = 0;
  float wait = 0;
  float duration = 1;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("moveX", &UpDownObjectC::moveX).field("moveY", &UpDownObjectC::moveY);
    d.field("moveZ", &UpDownObjectC::moveZ).field("wait", &UpDownObjectC::wait);
    d.field("duration", &UpDownObjectC::duration);
  }
};

}  // namespace mh::game
