#pragma once
// Arrow and LookAt: keep their object's forward axis pointed at a target, world up as up (a HUD
// arrow towards the next goal, a marker that faces the camera).
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

void faceTarget(Component& self, const Handle<SceneObject>& target);

class Arrow : public Component {
 public:
  static inline Handle<Arrow> ins;
  Handle<SceneObject> Target;

  void onCreated() override {
    if (!ins) ins = this;
  }
  void onFrame() override { faceTarget(*this, Target); }

  template <class D>
  static void describe(D& d) { d.field("Target", &Arrow::Target); }
};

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
