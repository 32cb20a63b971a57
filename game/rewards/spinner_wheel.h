#pragma once
// SpinnerWheel: the prize wheel's controller. Remembers the value of the segment the pointer
// entered last, pays it into "TotalScore" when the spin ends and shows the result. Field and
// operation names are bound by scene files: keep their spelling.
#include <cstdint>

#include "engine/anim/transform_animation.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

namespace mh::game {

class DailyRewardMenu;

class SpinnerWheel : public Component {
 public:
  static inline Handle<SpinnerWheel> ins;

  Handle<TransformAnimation> animator;  // plays "Flow" each time the pointer enters a segment
  int32_t GetScore = 0;
  Handle<DailyRewardMenu> menu1;
  Handle<SceneObject> RwardPanel;
  Handle<Text> _Reward;

  void GetItemName();
  void SetScoreOnSpin(int score);
  void CheckReward(bool yes);

  void onCreated() override {
    if (!ins) ins = this;
  }

  template <class D>
  static void describe(D& d) {
    d.field("animator", &SpinnerWheel::animator).field("GetScore", &SpinnerWheel::GetScore);
    d.field("menu1", &SpinnerWheel::menu1).field("RwardPanel", &SpinnerWheel::RwardPanel);
    d.field("_Reward", &SpinnerWheel::_Reward);
    d.op("GetItemName", &SpinnerWheel::GetItemName).op("SetScoreOnSpin", &SpinnerWheel::SetScoreOnSpin);
    d.op("CheckReward", &SpinnerWheel::CheckReward);
  }
};

}  // namespace mh::game
