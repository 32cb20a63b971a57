/*
 * Exercises the ad network across its two threads: callbacks arrive on the network's own thread,
 * while posted work waits for the main loop. The house back end tests follow one path, in which
 * creatives go in through setCreatives, a load turns one into an ad, and showing it builds scene
 * objects that the tests find by name. Results written by a callback are read only after waitIdle,
 * and a frame is stepped where the effect belongs to the main loop.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/ads/ad_network.h"
#include "engine/ads/ad_overlay.h"
#include "engine/ads/house_backend.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

TEST(AdNetwork, CallsBackOnItsOwnThreadAndRunsPostedWorkOnTheMainLoop) {
  World world;
  AdNetwork& net = world.system<AdNetwork>();
  std::thread::id initThread, mainRun;
  bool ran = false;
  // Both closures write to locals by reference, so both must have run before the test returns;
  // waitIdle covers the callback and the step covers the posted work.
  net.Initialize([&](const InitStatus&) {
    initThread = std::this_thread::get_id();
    net.postToMainThread([&] { mainRun = std::this_thread::get_id(), ran = true; });
  });
  ASSERT_TRUE(net.thread().waitIdle(std::chrono::seconds(5)));
  EXPECT_NE(initThread, std::this_thread::get_id());
  EXPECT_FALSE(ran);  // not before the next frame
  world.step(1.0f / 60);
  EXPECT_TRUE(ran);
  EXPECT_EQ(mainRun, std::this_thread::get_id());
}

// The house back end: no creative, no fill; with one, a full-screen overlay over the window that
// pays a rewarded ad after its countdown and closes from its button only once it shows.
class HouseAds : public ::testing::Test {
 protected:
  HouseAds() {
    registerAdNetworkTypes();
    house = std::make_shared<HouseBackend>();
    world.system<AdNetwork>().setBackend(house);
  }
  // Turns the asynchronous load into a direct result: the callback fills the locals on the
  // network's thread while waitIdle holds this one. Null means that no ad was delivered. lastError
  // changes only when there is an error, so a later success leaves the old text in place.
  std::shared_ptr<FullScreenAd> load(AdFormat format) {
    std::shared_ptr<FullScreenAd> got;
    std::optional<AdError> error;
    world.system<AdNetwork>().load(
        format, "unit", {},
        [&](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& e) { got = ad, error = e; });
    world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
    if (error) lastError = error->message;
    return got;
  }
  World world;
  // Shared with the network, so a test can still change the creatives after the back end has been
  // handed over.
  std::shared_ptr<HouseBackend> house;
  std::string lastError;
};

TEST_F(HouseAds, NoCreativeMeansNoFill) {
  EXPECT_EQ(load(AdFormat::Interstitial), nullptr);
  EXPECT_EQ(lastError, "No fill.");
}

TEST_F(HouseAds, ALoadWaitsForCreativesThatAreOnTheirWay) {
  house->expectCreatives(true);
  std::shared_ptr<FullScreenAd> got;
  world.system<AdNetwork>().load(
      AdFormat::Interstitial, "unit", {},
      [&](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>&) { got = ad; });
  // Gives the network's thread time to take up the load while there is still no creative. Without
  // the pause setCreatives could come first, and the waiting would not be exercised.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  house->setCreatives({{"HouseAd/0/Interstitial", "https://example.org/game", "Other game"}}, {});
  world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->creative(), "HouseAd/0/Interstitial");
}

TEST_F(HouseAds, ARewardedOverlayCountsDownPaysAndThenCloses) {
  house->setCreatives({{"HouseAd/0/Interstitial", "https://example.org/game", "Other game"}}, {});
  // A rewarded load is filled from the same first list as an interstitial one; the second list is
  // for banners.
  auto ad = load(AdFormat::Rewarded);
  ASSERT_NE(ad, nullptr);
  int opened = 0, closed = 0, rewards = 0;
  FullScreenAdEvents events;
  events.OnAdFullScreenContentOpened = [&] { ++opened; };
  events.OnAdFullScreenContentClosed = [&] { ++closed; };
  ad->setEvents(events);
  ad->Show([&](const AdReward&) { ++rewards; });
  world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
  EXPECT_EQ(opened, 1);
  // No frame has been stepped since Show, so the overlay has to exist without one.
  SceneObject* overlay = world.find("AdOverlay");
  ASSERT_NE(overlay, nullptr);
  SceneObject* close = world.findPath("AdOverlay/Close");
  ASSERT_NE(close, nullptr);
  // A click on the closed-off screen does not reach anything beneath, and the button is not there yet.
  test::stepSeconds(world, HouseBackend::kRewardAfter - 0.5f);
  EXPECT_FALSE(close->activeSelf());
  // Calls Close directly, past the hidden button, to show that the overlay itself refuses while
  // the countdown runs.
  overlay->get<AdOverlay>()->Close();
  world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(rewards, 0);
  // The first stretch ended half a second short of kRewardAfter, so one more second ends half a
  // second past it.
  test::stepSeconds(world, 1.0f);
  world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
  EXPECT_EQ(rewards, 1);
  ASSERT_TRUE(close->activeSelf());
  world.system<Ui>().click(*close);
  // The frame and the wait that follows let both the removal of the overlay and the closed event
  // finish before either is checked.
  world.step(1.0f / 60);
  world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(world.find("AdOverlay"), nullptr);
  EXPECT_FALSE(ad->CanShowAd());
}

}  // namespace
}  // namespace mh

namespace mh {
namespace {

TEST_F(HouseAds, TheOverlayCoversTheScreenWithThePictureOnTopOfTheScene) {
  SceneObject& hud = world.create("HUD");
  hud.add<Canvas>().sortOrder = 5;
  hud.add<Image>();
  house->setCreatives({{"HouseAd/0/Interstitial", "https://example.org/game", "Other game"}}, {});
  auto ad = load(AdFormat::Interstitial);
  ASSERT_NE(ad, nullptr);
  ad->Show();
  const auto items = world.system<Ui>().drawList();
  const UiDrawItem* picture = nullptr;
  // The pointer refers into items, which stays alive and unchanged to the end of the test.
  for (const UiDrawItem& item : items)
    if (item.texture.name == "HouseAd/0/Interstitial") picture = &item;
  ASSERT_NE(picture, nullptr);
  const Vec2 screen = world.system<Ui>().screenSize();
  EXPECT_GT(picture->rect.size().x, screen.x * 0.6f);
  // The rectangle alone could be large while the picture is cut away, so the clip is checked as
  // well.
  EXPECT_GT(picture->clip.size().y, screen.y * 0.6f) << picture->clip.min.y << " " << picture->clip.max.y;
  EXPECT_GT(picture->rect.size().y, screen.y * 0.6f);
  EXPECT_EQ(items.front().source, &hud);  // the scene's own UI first, the ad over it
}

}  // namespace
}  // namespace mh

namespace mh {
namespace {

TEST_F(HouseAds, TheBannerSitsAlongTheTopEdgeInLandscapeAndPortraitAndGoesWhenDestroyed) {
  house->setCreatives({}, {{"HouseAd/0/Banner", "https://example.org/game", "Other game"}});
  auto banner = world.system<AdNetwork>().createBanner("unit", AdSize::Banner(), AdPosition::Top);
  bool loaded = false;
  BannerEvents events;
  events.OnBannerAdLoaded = [&] { loaded = true; };
  banner->setEvents(events);
  banner->LoadAd({});
  world.system<AdNetwork>().thread().waitIdle(std::chrono::seconds(5));
  world.step(1.0f / 60);
  ASSERT_TRUE(loaded);
  for (Vec2 screen : {Vec2(1280, 720), Vec2(720, 1280)}) {
    world.system<Ui>().setScreenSize(int(screen.x), int(screen.y));
    // Asked for right after the size change with no frame between, so the layout has to follow the
    // new size at once.
    const auto rect = world.system<Ui>().rectOf(*world.findPath("AdBanner/Picture"));
    ASSERT_TRUE(rect);
    // Centred across the width: (1280 - 320) / 2 = 480 in landscape and (720 - 320) / 2 = 200 in
    // portrait, with y 0 as the top edge.
    EXPECT_EQ(rect->min, Vec2((screen.x - 320) / 2, 0));
    EXPECT_EQ(rect->size(), Vec2(320, 50));
  }
  banner->Destroy();
  world.step(1.0f / 60);
  EXPECT_EQ(world.find("AdBanner"), nullptr);
}

}  // namespace
}  // namespace mh
