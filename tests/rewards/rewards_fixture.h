#pragma once
// A small main menu built in code: the daily-reward core and its calendar view on one object, a
// calendar panel with a grid filled from a day-cell template, the game menu with seven day buttons,
// its pop-up, badge, balance and spin button, and a store and device clock of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/transform_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/daily_reward_menu.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/daily_rewards_interface.h"

namespace mh::test {

class RewardsTest : public ::testing::Test {
 protected:
  static constexpr const char* kCellTemplate = "templates/day_cell.json";
  static constexpr const char* kSpinKey = "FreeSpin";

  RewardsTest();

  // Builds the menu; the first frame has not run yet.
  void build();
  // Builds the menu and runs its first frame.
  void start() {
    build();
    frames(1);
  }
  void frames(int n, float dt = 1.0f / 60.0f);

  // The device clock, standing still until a test moves it.
  ManualClock& clock() { return world.system<Platform>().manualClock(); }
  static LocalDateTime at(const char* iso) { return *LocalDateTime::parseIso8601(iso); }
  static Ticks hours(double h) { return Ticks(int64_t(h * 3600.0 * 1e7)); }
  // Stores a claim of `day` made at `moment`, as an earlier run of the game would have.
  void storeClaim(int day, LocalDateTime moment);

  Prefs& prefs() { return world.system<Prefs>(); }
  std::string text(const char* path) const;
  bool shown(const char* path) const;
  game::DailyRewardUI& cell(int day) const { return *view->dailyRewardsUI.at(size_t(day - 1)).get(); }
  Button& dayButton(int day) const { return *menu->_ButtonsToClaim.at(size_t(day - 1)).get(); }

  World world;
  LogCapture log;
  bool singletonCore = false;
  game::DailyRewards* core = nullptr;
  game::DailyRewardsInterface* view = nullptr;
  game::DailyRewardMenu* menu = nullptr;
  // Seven days, the last an unlock without an amount.
  std::vector<game::Reward> rewards;
  std::vector<game::DailyRewardMenu::NewReward> payments;
};

}  // namespace mh::test
