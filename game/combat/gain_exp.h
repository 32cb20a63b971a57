#pragma once
// Part of an animal's death body: pays the lion its experience for the kill.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class GainEXPC : public Component {
 public:
  int expGain = 20;
  Handle<SceneObject> player;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("expGain", &GainEXPC::expGain).field("player", &GainEXPC::player);
  }
};

}  // namespace mh::game
