// The game menu: paying a claimed day, the pop-up, the badge, the balance and the free spin.
#include "game/keys/keys.h"
#include "tests/rewards/rewards_fixture.h"
#include "tests/support/synced_store.h"

namespace mh::test {
namespace {

using MenuTest = RewardsTest;

TEST_F(MenuTest, OpenDayLightsItsButtonAndTheBadge) {
  start();
  EXPECT_EQ(menu->CurrentButtonIndex, 1);
  EXPECT_TRUE(dayButton(1).interactable);
  EXPECT_FALSE(dayButton(2).interactable);
  EXPECT_EQ(dayButton(1).object().get<TransformAnimation>()->currentState(), "Pulse");
  EXPECT_EQ(text("Menu/DailyMenu/Badge"), "1");
  EXPECT_EQ(text("Menu/DailyMenu/SpinLabel"), "Free spin=0");
  EXPECT_FALSE(menu->SpinButton_Func->interactable);
  EXPECT_EQ(text("Menu/DailyMenu/Balance"), "0");
}

TEST_F(MenuTest, ClaimingADayPaysItShowsThePopUpAndGrantsAFreeSpin) {
  prefs().set(keys::kTotalScore, 40);
  storeClaim(1, clock().now() - hours(24));
  start();
  ASSERT_EQ(menu->CurrentButtonIndex, 2);
  menu->UpdateOnClaim();
  EXPECT_EQ(prefs().get(keys::kTotalScore), 190);
  EXPECT_EQ(text("Menu/DailyMenu/Balance"), "190");
  EXPECT_TRUE(shown("Menu/RewardPop"));
  EXPECT_EQ(text("Menu/RewardPop/Text"), "Day 2 reward");
  EXPECT_EQ(text("Menu/Calendar/ViewPopup/Text"), "You got 150 Points!");
  EXPECT_EQ(prefs().getInt(kSpinKey), 1);
  EXPECT_EQ(menu->SpinReward, 1);
  EXPECT_TRUE(menu->SpinButton_Func->interactable);
  EXPECT_EQ(text("Menu/DailyMenu/SpinLabel"), "Free spin=1");
  EXPECT_EQ(prefs().get(keys::kLastReward), 2);
  EXPECT_EQ(cell(2).state, game::DailyRewardUI::DailyRewardState::CLAIMED);
  EXPECT_FALSE(view->readyToClaim);

  // The day button stays live until the pop-up closes; a second tap claims nothing and pays nothing.
  menu->UpdateOnClaim();
  EXPECT_EQ(prefs().get(keys::kTotalScore), 190);

  menu->onClaimedRewardFunc();
  EXPECT_FALSE(shown("Menu/RewardPop"));
  EXPECT_FALSE(shown("Menu/Calendar"));
  EXPECT_EQ(text("Menu/DailyMenu/Badge"), "");
  EXPECT_FALSE(dayButton(2).interactable);
  EXPECT_FALSE(dayButton(2).object().get<TransformAnimation>()->isPlaying());
  EXPECT_EQ(dayButton(2).transform().localScale(), Vec3(1));
  frames(1);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Come back in 23:59:59 for your next reward");
}

// A claimed day and a watched video are synced to the device at once (an ordinary write stays in
// the journal until a checkpoint), so not even a power cut takes them back.
TEST_F(MenuTest, AClaimAndAVideoRewardReachTheStoreFileAtOnce) {
  SyncedStore file(world);
  prefs().set(keys::kTotalScore, 40);
  storeClaim(1, clock().now() - hours(24));
  start();
  ASSERT_EQ(file.syncedInt(keys::kTotalScore.name), std::nullopt) << "an ordinary write is synced already: no test";
  menu->UpdateOnClaim();
  EXPECT_EQ(file.syncedInt(keys::kTotalScore.name), 190);
  EXPECT_EQ(file.syncedInt(keys::kLastReward.name), 2);
  EXPECT_EQ(file.syncedInt(kSpinKey), 1);
  menu->OnWatchVideo();
  EXPECT_EQ(file.syncedInt(keys::kTotalScore.name), 290);
}

TEST_F(MenuTest, AnUnlockDaySetsItsFlagAndPaysNoPoints) {
  storeClaim(6, clock().now() - hours(24));
  start();
  ASSERT_EQ(menu->CurrentButtonIndex, 7);
  menu->UpdateOnClaim();
  EXPECT_EQ(prefs().getInt("HatUnlocked"), 1);
  EXPECT_EQ(prefs().get(keys::kTotalScore), 0);
  EXPECT_EQ(prefs().getInt(kSpinKey), 1);
}

TEST_F(MenuTest, AStoredFreeSpinLightsTheSpinButtonAtStart) {
  prefs().setInt(kSpinKey, 1);
  start();
  EXPECT_TRUE(menu->SpinButton_Func->interactable);
  EXPECT_EQ(text("Menu/DailyMenu/SpinLabel"), "Free spin=1");
  menu->FuncSpinCollectBtn();
  EXPECT_EQ(prefs().getInt(kSpinKey), 0);
  EXPECT_FALSE(menu->SpinButton_Func->interactable);
}

TEST_F(MenuTest, WatchingAVideoPaysAHundred) {
  prefs().set(keys::kTotalScore, 5);
  start();
  menu->OnWatchVideo();
  EXPECT_EQ(text("Menu/DailyMenu/Balance"), "105");
}

}  // namespace
}  // namespace mh::test
