#pragma once
// Swipe-to-turn for a lion on display: turns its object in place with the swipe axis.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class MyPlayerRotation : public Component {
 public:
  static constexpr float kTurnRate = 100.0f;  // degrees per second, either way

  void onFrame() override;

  template <class D>
  static void describe(D&) {}
};

}  // namespace mh::game
