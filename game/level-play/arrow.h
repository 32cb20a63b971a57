#pragma once
// A HUD arrow that keeps its forward axis pointed at the next goal, world up as up.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/level-play/look_at.h"

namespace mh::game {

class Arrow : public Component {
 public:
  static inline Handle<Arrow> ins;
  Handle<SceneObject> Target;

  void onCreated() override {
    if (!ins) ins = this;
  }
  void onFrame() override { faceTarget(*this, Target); }

  template <class D>
  static void describe(D& d) {
    d.field("Target", &Arrow::Target);
  }
};

}  // namespace mh::game
