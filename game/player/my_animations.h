#pragma once
// MyAnimations: the clip set of one lion model. The lion's controller takes its locomotion, jump,
// attack and howl clips from here, so each model names its own clips once.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class MyAnimations : public Component {
 public:
  ClipRef idle;
  ClipRef Walk;
  ClipRef Run;
  ClipRef WalkBack;
  ClipRef JumpAnim;
  ClipRef Attack1;
  ClipRef Howling;
  Handle<MyAnimations> ins;  // per component: itself once created

  void onCreated() override {
    if (!ins) ins = this;
  }

  template <class D>
  static void describe(D& d) {
    d.field("idle", &MyAnimations::idle).field("Walk", &MyAnimations::Walk).field("Run", &MyAnimations::Run);
    d.field("WalkBack", &MyAnimations::WalkBack).field("JumpAnim", &MyAnimations::JumpAnim);
    d.field("Attack1", &MyAnimations::Attack1).field("Howling", &MyAnimations::Howling);
  }
};

}  // namespace mh::game
