/*
 * Drives an AppStateNotifier with focus, minimise and notice calls and compares what its
 * subscribers heard with the expected lists. A subscription is an object that owns its place with
 * the notifier, so resetting or destroying it ends the listening. The callbacks write into locals
 * captured by reference, so those locals are declared before the subscriptions that use them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/app_state.h"

namespace mh::test {
namespace {

// Foreground needs a window that is focused and not minimised, and subscribers hear changes of
// that result rather than setter calls: five calls give two events.
TEST(AppState, FocusAndMinimisingDecideForegroundAndOnlyChangesAreHeard) {
  AppStateNotifier notifier;
  std::vector<AppState> heard;
  auto sub = notifier.subscribe([&](AppState s) { heard.push_back(s); });
  EXPECT_EQ(notifier.state(), AppState::Foreground);

  notifier.setWindowFocused(false);    // the player switched to the mail program
  notifier.setWindowMinimised(true);   // still in the background: no second event
  notifier.setWindowFocused(true);     // focused but minimised: still background
  notifier.setWindowMinimised(false);  // restored
  notifier.setWindowFocused(true);     // no change
  EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
  EXPECT_STREQ(appStateName(AppState::Background), "Background");
  EXPECT_EQ(EnumNames<AppState>::names(), (std::vector<std::string>{"Background", "Foreground"}));
}

TEST(AppState, SubscriptionsEndWithTheirHolderEvenMidNotification) {
  auto notifier = std::make_unique<AppStateNotifier>();
  std::vector<std::string> heard;
  AppStateNotifier::Subscription second;
  auto first = notifier->subscribe([&](AppState) {
    heard.push_back("first");
    second.reset();  // drops a later subscriber before its turn
  });
  // Assigned after first exists: the first callback refers to this variable, so it resets whatever
  // subscription is held here when it runs.
  second = notifier->subscribe([&](AppState) { heard.push_back("second"); });
  auto third = notifier->subscribe([&](AppState) { heard.push_back("third"); });
  EXPECT_TRUE(second.active());

  notifier->setWindowFocused(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  EXPECT_FALSE(second.active());

  { auto moved = std::move(third); }  // gone with its holder
  // With second dropped and third destroyed, this removes the last listener, so the return to
  // Foreground must leave heard empty.
  first.reset();
  heard.clear();
  notifier->setWindowFocused(true);
  EXPECT_TRUE(heard.empty());

  auto late = notifier->subscribe([](AppState) {});
  notifier.reset();  // a subscription may outlive the notifier
  EXPECT_FALSE(late.active());
}

TEST(AppState, NoticesReachTheirOwnSubscribersAndChangeNoState) {
  AppStateNotifier notifier;
  std::vector<std::string> heard;
  auto state = notifier.subscribe([&](AppState) { heard.push_back("state"); });
  auto notice = notifier.subscribeNotices([&](AppNotice n) {
    if (n == AppNotice::ControllerDisconnected) heard.push_back("controller");
  });
  // The state subscriber is live here too, so its silence shows that notices travel separately
  // from state changes.
  notifier.notify(AppNotice::ControllerDisconnected);
  EXPECT_EQ(heard, (std::vector<std::string>{"controller"}));
  EXPECT_EQ(notifier.state(), AppState::Foreground);

  notice.reset();
  EXPECT_FALSE(notice.active());
  notifier.notify(AppNotice::ControllerDisconnected);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace mh::test
