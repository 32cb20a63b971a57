#pragma once
// Drag-to-turn for a lion on display: orbits its object around a pivot while the pointer is held
// and dragged.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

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
