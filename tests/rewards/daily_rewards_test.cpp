// The daily-reward core: which day opens when, what a claim stores, and bad stored values.
#include "game/keys/keys.h"
#include "tests/rewards/rewards_fixture.h"

namespace mh::test {
namespace {

using CoreTest = RewardsTest;

TEST_F(CoreTest, FreshStoreOpensDayOne) {
  start();
  EXPECT_EQ(core->availableReward, 1);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Claim your reward of Day 1");
  EXPECT_EQ(prefs().get(keys::kCurrentDay), 1);
  EXPECT_TRUE(shown("Menu/Calendar"));
}

TEST_F(CoreTest, ClaimStoresTheMomentAsRoundTripTextThatParsesBackExactly) {
  clock().set(at("2026-12-23T10:00:00.1234567+01:00"));
  build();
  frames(1, 0.25f);  // the core clock moves on by the frame's real time
  core->ClaimPrize();
  const std::string stored = prefs().get(keys::kLastRewardTime);
  EXPECT_EQ(stored, "2026-12-23T10:00:00.3734567+01:00");
  EXPECT_EQ(prefs().get(keys::kLastReward), 1);
  EXPECT_EQ(prefs().get(keys::kDebugTime), 0);
  EXPECT_EQ(core->availableReward, 0);
  // Read back as the same instant to the tick, offset and all.
  EXPECT_EQ(core->lastRewardTime.utc, core->now.utc);
  EXPECT_EQ(core->lastRewardTime.offset, std::chrono::minutes(60));
  EXPECT_EQ(core->lastRewardTime.toIso8601(), stored);
}

// Day 7 claimed at 10:00: from 24 to 48 hours later day 1 opens with no cell claimed, and the store
// keeps 7 until the next claim stores 1.
TEST_F(CoreTest, AfterTheLastDayTheCycleStartsAgain) {
  const LocalDateTime claim = at("2026-12-20T10:00:00.0000000+01:00");
  struct Case {
    double hoursLater;
    int open;
  } cases[] = {{23.9, 0}, {24.0, 1}, {36, 1}, {47.9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hoursLater);
    storeClaim(7, claim);
    clock().set(claim + hours(c.hoursLater));
    start();
    EXPECT_EQ(core->availableReward, c.open);
    for (int day = 1; day <= 7 && c.open; ++day)
      EXPECT_NE(cell(day).state, game::DailyRewardUI::DailyRewardState::CLAIMED) << "day " << day;
    EXPECT_EQ(prefs().get(keys::kLastReward), 7);
    world.remove(*world.findPath("Rewards"));
    world.remove(*world.findPath("Menu"));
    frames(1);
  }
}

TEST_F(CoreTest, DaySevenToDayOneStoresOne) {
  storeClaim(7, at("2026-12-20T10:00:00.0000000+01:00"));
  clock().set(at("2026-12-21T11:00:00.0000000+01:00"));
  start();
  ASSERT_EQ(core->availableReward, 1);
  core->ClaimPrize();
  EXPECT_EQ(prefs().get(keys::kLastReward), 1);
}

TEST_F(CoreTest, TwentyThreeHoursAfterAClaimTheCountdownReadsOneHour) {
  // A second short of 23 hours after the claim: a whole hour is left.
  storeClaim(2, clock().now() - hours(23) + Ticks(int64_t(1e7)));
  start();
  EXPECT_EQ(core->availableReward, 0);
  EXPECT_FALSE(view->readyToClaim);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Come back in 01:00:00 for your next reward");
  EXPECT_EQ(cell(2).state, game::DailyRewardUI::DailyRewardState::CLAIMED);
  EXPECT_EQ(cell(3).state, game::DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE);

  // The core clock runs on real frame time: an hour of frames later the calendar opens day 3.
  frames(3599 * 3, 1.0f / 3);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Come back in 00:00:01 for your next reward");
  EXPECT_FALSE(view->readyToClaim);
  frames(6, 1.0f / 3);
  EXPECT_TRUE(view->readyToClaim);
  EXPECT_EQ(core->availableReward, 3);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Claim your reward of Day 3");
  EXPECT_EQ(cell(3).state, game::DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);
  EXPECT_EQ(prefs().get(keys::kCurrentDay), 3);
  EXPECT_TRUE(dayButton(3).interactable);
}

TEST_F(CoreTest, ReturningToTheForegroundReadsTheDeviceClockAgain) {
  storeClaim(4, clock().now() - hours(2));
  start();
  EXPECT_EQ(core->availableReward, 0);
  clock().advance(hours(24));
  frames(2);
  EXPECT_EQ(core->availableReward, 0);  // the core keeps its own clock while in front
  AppStateNotifier& app = world.system<Platform>().appState();
  app.setWindowFocused(false);
  app.setWindowFocused(true);
  frames(1);
  EXPECT_EQ(core->availableReward, 5);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Claim your reward of Day 5");
}

TEST_F(CoreTest, DebugOffsetIsStoredAsWholeHours) {
  storeClaim(1, clock().now() - hours(23.5));
  start();
  view->OnButtonAdvanceHour();
  EXPECT_EQ(core->availableReward, 2);  // 24.5 hours on the shifted clock
  view->OnButtonAdvanceHour();
  core->ClaimPrize();
  EXPECT_EQ(prefs().get(keys::kDebugTime), 2);
  EXPECT_EQ(prefs().get(keys::kLastRewardTime), (core->now + hours(2)).toIso8601());
  // The next run starts with the stored offset.
  core->LoadDebugTime();
  EXPECT_EQ(core->debugTime, hours(2));
}

TEST_F(CoreTest, AClaimLyingInTheFutureCountsLikeOneInThePast) {
  storeClaim(3, clock().now() + hours(30));
  start();
  EXPECT_EQ(core->availableReward, 4);
  EXPECT_TRUE(log.contains(" Last claim was -30 hours ago."));
}

// A gap of two days or more breaks the streak: day 1 opens again (no calendar refresh every frame),
// and after its claim the countdown runs as usual.
TEST_F(CoreTest, AMissedDayOpensDayOneAgain) {
  storeClaim(3, clock().now() - hours(50));
  start();
  EXPECT_EQ(core->availableReward, 1);
  EXPECT_TRUE(view->readyToClaim);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Claim your reward of Day 1");
  for (int day = 1; day <= 7; ++day)
    EXPECT_NE(cell(day).state, game::DailyRewardUI::DailyRewardState::CLAIMED) << "day " << day;
  const int refreshes = log.count("Entered Prie Get Now");
  frames(30);
  EXPECT_EQ(log.count("Entered Prie Get Now"), refreshes);

  core->ClaimPrize();
  view->readyToClaim = false;
  frames(1);
  EXPECT_EQ(prefs().get(keys::kLastReward), 1);
  EXPECT_EQ(core->availableReward, 0);
  EXPECT_EQ(text("Menu/Calendar/Status").substr(0, 14), "Come back in 2");
}

TEST_F(CoreTest, ASecondClaimOfTheSameDayChangesNothing) {
  start();
  core->ClaimPrize();
  const std::string stored = prefs().get(keys::kLastRewardTime);
  int claims = 0;
  core->onClaimPrize.subscribe([&](int) { ++claims; });
  clock().advance(hours(1));
  frames(60);
  core->ClaimPrize();
  EXPECT_EQ(claims, 0);
  EXPECT_EQ(log.count("Error! The player is trying to claim the same reward twice."), 1);
  EXPECT_EQ(prefs().get(keys::kLastRewardTime), stored);
  EXPECT_EQ(prefs().get(keys::kLastReward), 1);
}

// Values this game never writes count as no claim: day 1 opens, one line is logged however often
// the calendar looks, and the next claim writes good values over them.
TEST_F(CoreTest, CorruptStoredValuesCountAsNeverClaimed) {
  struct Case {
    const char* time;
    int lastDay;
  } cases[] = {{"yesterday", 3},
               {"2026-12-23T10:00:00.0000000", 3},          // no offset: the instant is unknown
               {"2026-13-01T10:00:00.0000000+01:00", 3},    // no such month
               {"2026-12-23T10:00:00.00000001+01:00", 3},   // eight fraction digits
               {"2026-12-22T10:00:00.0000000+01:00", 12}};  // a day the calendar does not have
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    log.clear();
    prefs().set(keys::kLastRewardTime, c.time);
    prefs().set(keys::kLastReward, c.lastDay);
    core = nullptr;
    start();
    frames(10);
    EXPECT_EQ(core->availableReward, 1);
    EXPECT_EQ(core->lastReward, 0);
    EXPECT_EQ(log.count("is not readable; counting it as never claimed."), 1);
    EXPECT_EQ(cell(3).state, game::DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE);
    core->ClaimPrize();
    EXPECT_EQ(prefs().get(keys::kLastRewardTime), core->now.toIso8601());
    EXPECT_EQ(core->availableReward, 0);
    world.remove(*world.findPath("Rewards"));
    world.remove(*world.findPath("Menu"));
    frames(1);
  }
}

TEST_F(CoreTest, ResetDeletesTheCoresKeysAndReopensDayOne) {
  storeClaim(5, clock().now() - hours(3));
  prefs().set(keys::kDebugTime, 4);
  start();
  view->OnButtonReset();
  EXPECT_EQ(prefs().getString(keys::kLastRewardTime.name, "absent"), "absent");
  EXPECT_EQ(prefs().getInt(keys::kLastReward.name, -1), -1);
  EXPECT_EQ(prefs().getInt(keys::kDebugTime.name, -1), -1);
  frames(1);
  EXPECT_EQ(core->availableReward, 1);
  EXPECT_EQ(text("Menu/Calendar/Status"), "Claim your reward of Day 1");
}

TEST_F(CoreTest, AFailedInitialisationLeavesTheCalendarHidden) {
  build();
  core->isErrorConnect = true;
  core->errorMessage = "offline";
  frames(3);
  EXPECT_FALSE(shown("Menu/Calendar"));
}

TEST_F(CoreTest, ALaterCoreGivesWayToTheRegisteredOne) {
  singletonCore = true;
  start();
  ASSERT_EQ(game::DailyRewards::_instance.get(), core);
  EXPECT_TRUE(world.findPath("Rewards")->keptAcrossLoads());

  SceneObject& second = world.create("SecondRewards");
  second.add<game::DailyRewards>();
  frames(1);
  EXPECT_EQ(world.findPath("SecondRewards"), nullptr);
  EXPECT_EQ(game::DailyRewards::_instance.get(), core);
}

TEST_F(CoreTest, FormattedTimeShowsTheHoursComponentOnly) {
  EXPECT_EQ(game::DailyRewards::GetFormattedTime(hours(1)), "01:00:00");
  EXPECT_EQ(game::DailyRewards::GetFormattedTime(hours(34) + Ticks(int64_t(61e7))), "10:01:01");
  EXPECT_EQ(game::DailyRewards::GetFormattedTime(Ticks(int64_t(5e6))), "00:00:00");
}

}  // namespace
}  // namespace mh::test
