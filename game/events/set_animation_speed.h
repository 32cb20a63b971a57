#pragma once
// SetAnimationSpeedC: sets the playback speed of some of a model's clips once, at start.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class SetAnimationSpeedC : public Component {
 public:
  Handle<SceneObject> model;
  std::vector<ClipRef> animations{ClipRef{}};
  float speed = 1.5f;
  void onFirstFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("model", &SetAnimationSpeedC::model).field("animations", &SetAnimationSpeedC::animations);
    d.field("speed", &SetAnimationSpeedC::speed);
  }
};

}  // namespace mh::game
