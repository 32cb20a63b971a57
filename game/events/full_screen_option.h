#pragma once
// Switches between full screen and a 1280x720 window with F5.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class FullScreenOption : public Component {
 public:
  void onFrame() override;
  template <class D>
  static void describe(D&) {}
};

}  // namespace mh::game
