#pragma once
// ActiveBarsC: a row of animated HUD panels of which one is shown; switching plays "Back" on the
// panel shown and "Next" on the new one.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class ActiveBarsC : public Component {
 public:
  std::vector<Handle<SceneObject>> PlayerBars;
  int CurrentActiveBar = 0;

  void BarFunc(int index);
  void PlayAnim(const std::string& anim);

  void onFirstFrame() override { BarFunc(0); }

  template <class D>
  static void describe(D& d) {
    d.field("PlayerBars", &ActiveBarsC::PlayerBars).field("CurrentActiveBar", &ActiveBarsC::CurrentActiveBar);
    d.op("BarFunc", &ActiveBarsC::BarFunc).op("PlayAnim", &ActiveBarsC::PlayAnim);
  }
};

}  // namespace mh::game
