/*
 * Runs the level countdown frame by frame and compares the drawn clock text with the moment the
 * level fails. Each test builds the map first and then overwrites the fixture's three minutes with
 * its own start time. The timer reports to the controller, so levelCompleted is how a test sees
 * the failure.
 */
#include "tests/level-play/map_fixture.h"

namespace mh::test {
namespace {

using TimerTest = MapFixture;

TEST_F(TimerTest, CountsDownFromOneMinuteTenAndFailsAtZeroOne) {
  buildMap();
  timer->gameInMinutes = 1;
  timer->SecondsGame = 10.0f;
  std::vector<std::string> shownTexts;
  int failFrame = -1;
  for (int f = 1; f <= 80 * 60; ++f) {
    world.step(1.0f / 60);
    const std::string t = text("HUD/Time");
    // Keeps a text when it differs from the one before, which turns 4800 frames into the sequence
    // of clock readings.
    if (shownTexts.empty() || shownTexts.back() != t) shownTexts.push_back(t);
    if (failFrame < 0 && controller->levelCompleted) failFrame = f;
  }
  ASSERT_GE(shownTexts.size(), 10u);
  // One frame after 10.0 the seconds are about 9.98, and the clock cuts the fraction off.
  EXPECT_EQ(shownTexts.front(), "01:09");
  // The frame that rolls the minute over sets the seconds to 61 before drawing them.
  const std::vector<std::string> rollover = {"01:02", "01:01", "00:61", "00:60", "00:59", "00:58"};
  auto at = std::search(shownTexts.begin(), shownTexts.end(), rollover.begin(), rollover.end());
  EXPECT_NE(at, shownTexts.end());
  EXPECT_EQ(std::count(shownTexts.begin(), shownTexts.end(), "01:00"), 0);  // a minute never reads :00
  EXPECT_EQ(shownTexts.back(), "00:01");                                    // frozen where the failure was reported
  // Nine seconds take 10 down to 1, where the minute rolls over to 61, and 59 more reach 2, where
  // the level fails: 9 + 59 = 68.
  EXPECT_NEAR(failFrame / 60.0, 68.0, 0.05);
  EXPECT_TRUE(timer->isstopTime);
}

TEST_F(TimerTest, ZeroMinutesThirtySecondsFailsAfterTwentyEight) {
  buildMap();
  timer->gameInMinutes = 0;
  timer->SecondsGame = 30.0f;
  seconds(27.9f);
  EXPECT_FALSE(controller->levelCompleted);
  seconds(0.2f);
  EXPECT_TRUE(controller->levelCompleted);
}

TEST_F(TimerTest, DisplayForms) {
  struct Case {
    int minutes;
    int seconds;
    const char* text;
  } cases[] = {{9, 5, "09:05"}, {12, 30, "012:30"}, {0, 60, "00:60"}, {0, 10, "00:10"}, {2, 0, "02:00"}};
  for (const Case& c : cases) EXPECT_EQ(game::GameTimer::display(c.minutes, c.seconds), c.text);

  buildMap();
  timer->gameInMinutes = 0;
  timer->SecondsGame = 5.5f + 1.0f / 60;
  frames(1);
  // The frame leaves 5.5 seconds, which is cut to 5 and not rounded to 6.
  EXPECT_EQ(text("HUD/Time"), "00:05");
}

TEST_F(TimerTest, StoppedTimerKeepsRefreshingWithoutChanging) {
  buildMap();
  timer->gameInMinutes = 2;
  timer->SecondsGame = 20.0f;
  timer->isstopTime = true;
  seconds(5);
  EXPECT_EQ(text("HUD/Time"), "02:20");
  EXPECT_FLOAT_EQ(timer->SecondsGame, 20.0f);
}

TEST_F(TimerTest, FrameThatJumpsOverTheLastSecondsStillFailsTheLevel) {
  buildMap();
  timer->gameInMinutes = 0;
  timer->SecondsGame = 3.0f;
  world.setTimeScale(10);  // one capped frame of 1/3 s is 3.3 s of game time
  world.step(1.0f / 3);
  // 3.0 - 3.3 is below zero, so no frame ever sees a value between 2 and 0. The failure has to
  // come from being under a limit, not from meeting a certain second.
  EXPECT_TRUE(controller->levelCompleted);
  EXPECT_TRUE(timer->isstopTime);
  EXPECT_EQ(text("HUD/Time"), "00:00");
}

}  // namespace
}  // namespace mh::test
