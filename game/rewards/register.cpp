/*
 * Puts the reward components into the global type registry under the string names given here.
 * Reward has a describe() as well, but it is a plain record and not a Component, and it is not
 * added.
 */
#include "game/rewards/register.h"

#include "engine/core/reflect.h"
#include "game/rewards/daily_reward_menu.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/daily_rewards_interface.h"
#include "game/rewards/rewards_progress.h"
#include "game/rewards/rotate_object.h"
#include "game/rewards/spinner_wheel.h"
#include "game/rewards/trig_spinner.h"

namespace mh::game {

void registerRewardsTypes() {
  auto& types = TypeRegistry::global();
  // The name is a separate literal, so renaming a class leaves its registered name unchanged.
  types.add<DailyRewardMenu>("DailyRewardMenu");
  types.add<DailyRewardUI>("DailyRewardUI");
  types.add<DailyRewards>("DailyRewards");
  types.add<DailyRewardsInterface>("DailyRewardsInterface");
  types.add<RewardsProgressC>("RewardsProgressC");
  types.add<RotateObject>("RotateObject");
  types.add<SpinnerWheel>("SpinnerWheel");
  types.add<TrigSpinner>("TrigSpinner");
}

}  // namespace mh::game
