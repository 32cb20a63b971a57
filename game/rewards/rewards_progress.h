#pragma once
// RewardsProgressC: the day marker of the reward screen: shows the "claim now" picture of a day
// when asked. Nothing in the game calls it; scenes may bind it. Field and operation names are
// bound by scene files: keep their spelling.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class RewardsProgressC : public Component {
 public:
  static inline Handle<RewardsProgressC> ins;

  std::vector<Handle<SceneObject>> _ClaimNowDay;  // entry d-1 for day d
  bool isActiveImage = false;

  void GetActiveImageDay(int CurrentDayIndex);

  void onCreated() override {
    if (!ins) ins = this;
  }

  template <class D>
  static void describe(D& d) {
    d.field("_ClaimNowDay", &RewardsProgressC::_ClaimNowDay).field("isActiveImage", &RewardsProgressC::isActiveImage);
    d.op("GetActiveImageDay", &RewardsProgressC::GetActiveImageDay);
  }
};

}  // namespace mh::game
