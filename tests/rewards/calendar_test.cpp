// The calendar view: its cells, its pop-up, its buttons and its debug panel.
#include "game/keys/keys.h"
#include "tests/rewards/rewards_fixture.h"

namespace mh::test {
namespace {

using CalendarTest = RewardsTest;
using State = game::DailyRewardUI::DailyRewardState;

TEST_F(CalendarTest, OneCellPerDayWithDayAmountAndPicture) {
  start();
  ASSERT_EQ(view->dailyRewardsUI.size(), 7u);
  const auto& cells = world.findPath("Menu/Calendar/Grid")->children();
  ASSERT_EQ(cells.size(), 7u);
  // Compares addresses: the first child of the grid must be the very object that holds day 1's
  // cell.
  EXPECT_EQ(cells[0], &cell(1).object());
  EXPECT_EQ(cell(2).textDay->text, "Day 2");
  EXPECT_EQ(cell(2).textReward->text, "150 Points");
  EXPECT_EQ(cell(2).imageReward->sprite.name, "RewardCoins");
  // An item without an amount shows only its name.
  EXPECT_EQ(cell(7).textReward->text, "Golden Hat");
  EXPECT_EQ(cell(7).imageReward->sprite.name, "RewardHat");
}

TEST_F(CalendarTest, ClaimableAndClaimedCellsAreLitAndClaimedOnesMarked) {
  // 25 hours lies between the 24 that open the next day and the 48 that break the streak, so days
  // 1 and 2 count as claimed and day 3 is open.
  storeClaim(2, clock().now() - hours(25));
  start();
  const Color gold = cell(1).colorClaim, plain = cell(1).colorUnclaimed;
  // With equal colours the background checks below would pass whatever the view chose.
  ASSERT_NE(gold, plain);
  struct Case {
    int day;
    State state;
    Color background;
    // Gold alone does not tell claimed from claimable: day 3 is gold as well, and only the missing
    // mark sets it apart from days 1 and 2.
    bool marked;
  } cases[] = {{1, State::CLAIMED, gold, true},
               {2, State::CLAIMED, gold, true},
               {3, State::UNCLAIMED_AVAILABLE, gold, false},
               {4, State::UNCLAIMED_UNAVAILABLE, plain, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(cell(c.day).state, c.state);
    EXPECT_EQ(cell(c.day).imageRewardBackground->color, c.background);
    EXPECT_EQ(cell(c.day).claimedMark->activeSelf(), c.marked);
  }
}

TEST_F(CalendarTest, ClaimPopUpNamesTheAmountAndUnitOrTheUnitAlone) {
  // Opens day 7, the item that has no amount, so the pop-up has only the unit to name.
  storeClaim(6, clock().now() - hours(25));
  start();
  view->OnButtonClaim();
  EXPECT_TRUE(shown("Menu/Calendar/ViewPopup"));
  EXPECT_EQ(text("Menu/Calendar/ViewPopup/Text"), "You got Golden Hat!");
  EXPECT_EQ(view->imageReward->sprite.name, "RewardHat");
  EXPECT_EQ(cell(7).state, State::CLAIMED);
  EXPECT_EQ(prefs().get(keys::kTotalScore), 0);  // the view's own claim pays nothing

  // Rewrites the store under a running calendar: without a new start, day 2 and its 150 points
  // must become claimable.
  storeClaim(1, clock().now() - hours(25));
  view->UpdateUI();
  view->OnButtonClaim();
  EXPECT_EQ(text("Menu/Calendar/ViewPopup/Text"), "You got 150 Points!");
}

TEST_F(CalendarTest, ClosingThePopUpKeepsTheCalendarOnlyWhenAsked) {
  for (bool keepOpen : {false, true}) {
    SCOPED_TRACE(keepOpen);
    start();
    core->keepOpen = keepOpen;
    view->OnButtonClaim();
    view->OnButtonCloseReward();
    EXPECT_FALSE(shown("Menu/Calendar/ViewPopup"));
    EXPECT_EQ(shown("Menu/Calendar"), keepOpen);
    // Each pass builds its own calendar, so the old objects go, and so does the stored claim time:
    // with it the next start would find day 1 just claimed and nothing to claim.
    world.remove(*world.findPath("Rewards"));
    world.remove(*world.findPath("Menu"));
    prefs().deleteKey(keys::kLastRewardTime.name);
    frames(1);
  }
}

TEST_F(CalendarTest, CloseButtonShowsOnlyWhileNothingIsOpen) {
  start();
  EXPECT_FALSE(shown("Menu/Calendar/Close"));
  core->ClaimPrize();
  // The claim went straight to the core, past the view, so the view is told to refresh before its
  // button is checked.
  view->UpdateUI();
  EXPECT_TRUE(shown("Menu/Calendar/Close"));
  view->buttonClose->click();  // through the binding the view made at start
  EXPECT_FALSE(shown("Menu/Calendar"));
}

TEST_F(CalendarTest, DebugPanelShowsOnlyForDevelopers) {
  start();
  EXPECT_FALSE(shown("Menu/Calendar/Debug"));
  world.system<Platform>().setDeveloperOptions(true);
  frames(1);
  EXPECT_TRUE(shown("Menu/Calendar/Debug"));
  world.system<Platform>().setDeveloperOptions(false);
  frames(1);
  EXPECT_FALSE(shown("Menu/Calendar/Debug"));
  // Developer options are off again by now, so the view's own flag has to show the panel by
  // itself.
  view->isDebug = true;
  frames(1);
  EXPECT_TRUE(shown("Menu/Calendar/Debug"));
}

TEST_F(CalendarTest, AdvanceDayOpensTheNextDay) {
  start();
  core->ClaimPrize();
  view->UpdateUI();
  EXPECT_EQ(core->availableReward, 0);
  // No frame runs between the press and the checks: the button itself must move the core on to day
  // 2 and rewrite the status line.
  view->OnButtonAdvanceDay();
  EXPECT_EQ(core->availableReward, 2);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Claim your reward of Day 2");
}

}  // namespace
}  // namespace mh::test
