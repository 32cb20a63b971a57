#pragma once
// LookAt: keeps its object's forward axis pointed at a target, world up as up (a marker that faces
// the camera). Arrow turns the same way.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Points `self`'s forward axis at `target`, world up as up; nothing when the target is gone.
void faceTarget(Component& self, const Handle<SceneObject>& target);

class LookAt : public Component {
 public:
  static inline Handle<LookAt> ins;
  Handle<SceneObject> target;

  void SetTarget(SceneObject* t) { target = t; }
  void onCreated() override {
    if (!ins) ins = this;
  }
  void onFrame() override { faceTarget(*this, target); }

  template <class D>
  static void describe(D& d) {
    d.field("target", &LookAt::target);
    d.op("SetTarget", &LookAt::SetTarget);
  }
};

}  // namespace mh::game
