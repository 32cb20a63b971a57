/*
 * Fills and colours one calendar cell. The owner sets day and reward before Initialize, which
 * writes the fixed content, and sets state before each Refresh.
 */
#include "game/rewards/daily_reward_ui.h"

#include "engine/core/scene_object.h"

namespace mh::game {

void DailyRewardUI::onCreated() {
  // The reward picture's own colour replaces any colorUnclaimed from the scene, and Refresh paints
  // the background with it.
  if (Image* image = imageReward.get()) colorUnclaimed = image->color;
}

void DailyRewardUI::Initialize() {
  if (Text* label = textDay.get()) label->text = "Day " + std::to_string(day);
  if (Text* label = textReward.get()) {
    // An amount of 100 reads "100", or "100 TotalScore" with showRewardName; an amount of 0 shows
    // the unit alone.
    if (reward.reward >= 1)
      label->text = std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : "");
    else
      label->text = reward.unit;
  }
  if (Image* image = imageReward.get()) image->sprite = reward.sprite;
}

void DailyRewardUI::Refresh() {
  const bool lit = state == DailyRewardState::UNCLAIMED_AVAILABLE || state == DailyRewardState::CLAIMED;
  if (Image* background = imageRewardBackground.get()) background->color = lit ? colorClaim : colorUnclaimed;
  if (SceneObject* mark = claimedMark.get()) mark->setActive(state == DailyRewardState::CLAIMED);
}

}  // namespace mh::game
