#pragma once
// Swipe-to-turn for a lion on display. MyPlayerRotation turns its object in place with the swipe
// axis; PlayerRotationC orbits its object around a pivot while the pointer is held and dragged.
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

class PlayerRotationC : public Component {
 public:
  // Horizontal pointer movement, in pixels, to the raw "Mouse X" it stands for (the desktop mouse
  // gives the look axes the same scale).
  static constexpr float kMouseXPerPixel = 0.1f;

  Handle<SceneObject> target;  // the pivot
  float speed = 5.0f;          // degrees per unit of "Mouse X", per frame

  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("target", &PlayerRotationC::target).field("speed", &PlayerRotationC::speed);
  }
};

}  // namespace mh::game
