#pragma once
// DailyRewardUI: one day cell of the daily-reward calendar: "Day n", the amount (and unit) and the
// reward's picture, its background coloured as claimable or claimed. Field names are bound by
// scene files: keep their spelling.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/reward.h"

namespace mh::game {

class DailyRewardUI : public Component {
 public:
  enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

  bool showRewardName = false;
  Handle<Text> textDay;
  Handle<Text> textReward;
  Handle<Image> imageRewardBackground;
  Handle<Image> imageReward;
  Handle<SceneObject> claimedMark;  // shown on claimed days only (none: the colour alone tells)
  Color colorClaim;
  Color colorUnclaimed;
  int32_t day = 0;  // 1-based
  Reward reward;
  DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

  void Initialize();
  void Refresh();

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("showRewardName", &DailyRewardUI::showRewardName).field("textDay", &DailyRewardUI::textDay);
    d.field("textReward", &DailyRewardUI::textReward);
    d.field("imageRewardBackground", &DailyRewardUI::imageRewardBackground);
    d.field("imageReward", &DailyRewardUI::imageReward).field("claimedMark", &DailyRewardUI::claimedMark);
    d.field("colorClaim", &DailyRewardUI::colorClaim).field("colorUnclaimed", &DailyRewardUI::colorUnclaimed);
    d.field("day", &DailyRewardUI::day).field("reward", &DailyRewardUI::reward).field("state", &DailyRewardUI::state);
    d.op("Initialize", &DailyRewardUI::Initialize).op("Refresh", &DailyRewardUI::Refresh);
  }
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::DailyRewardUI::DailyRewardState, "UNCLAIMED_AVAILABLE", "UNCLAIMED_UNAVAILABLE", "CLAIMED");
