/*
 * Drives cross-promotion from the download of a list to a tap on a picture, mostly against a
 * loopback server. A CrossPromo loader fetches the list and keeps its games; a CrossPromotionAd
 * slot takes one game, fetches its picture and opens its link when tapped. A slot that starts
 * before the list is there stays empty, so the tests settle once after making the loader and again
 * after making the slot. CrossPromo::ins is static state shared between tests and has to be
 * cleared before a fresh loader is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/ads/ad_network.h"
#include "engine/ads/house_backend.h"
#include "engine/ads/test_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/net/net.h"
#include "engine/platform/platform.h"
#include "engine/render/textures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/ads/cross_promo.h"
#include "game/ads/cross_promotion_ad.h"
#include "game/register.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

using game::CrossPromo;
using game::CrossPromotionAd;
using namespace std::chrono_literals;

// Builds one list item that uses the same picture for all three formats, so the type of slot does
// not matter. Nothing is escaped, so the arguments must hold no quotes or backslashes.
std::string entry(const std::string& id, const std::string& link, const std::string& picture) {
  return R"({"GameId":")" + id + R"(","GameLink":")" + link + R"(","Interstitial":")" + picture + R"(","Banner":")" +
         picture + R"(","Native":")" + picture + R"("})";
}

class CrossPromoTest : public ::testing::Test {
 protected:
  CrossPromoTest() {
    // The fixture is constructed anew for each test, but the static initialiser registers the
    // types only once per process.
    static bool registered = (game::registerAllTypes(), true);
    (void)registered;
    // The static outlives each test's world, and a loader that finds another one in place removes
    // itself.
    CrossPromo::ins.reset();
    // Another back end than the house one: only the slots fetch pictures here.
    world.system<AdNetwork>().setBackend(std::make_shared<TestAdBackend>());
    world.system<Net>().forceReachability(true);
    // settle gives up after 400 rounds with 5 ms of sleep each, about two seconds at the least.
    // The caps end a hanging download well before that.
    world.system<Net>().capTimeouts(500ms, 700ms);
    world.system<Platform>().setLinkHandler(std::make_unique<RecordingLinkHandler>());
    // Empty scenes that always load, there only so that a test can cause a scene change.
    for (const char* name : {"A", "B", "C"}) world.scenes().add(name, [](World&, std::string&) { return true; });
    // This game's own store link, the one that LoadGame must not hand out.
    self = world.system<Platform>().store().url();
    server.serve("pic.png", test::makePng(12, 6));
  }

  // The url is set after add but before the next frame, so the loader must not read it while it is
  // being added.
  CrossPromo& loader(const std::string& url) {
    SceneObject& o = world.create("CrossPromo");
    auto& c = o.add<CrossPromo>();
    c.url = url;
    return c;
  }
  // A slot on a canvas of its own, so taps go through the UI's hit testing.
  CrossPromotionAd& slot(CrossPromotionAd::AdType type) {
    SceneObject& canvas = world.create("Canvas");
    canvas.add<Canvas>();
    auto& r = canvas.add<RectTransform>();
    // Stretches the canvas over its whole parent area, with no extra size of its own.
    r.anchorMin = {0, 0}, r.anchorMax = {1, 1}, r.size = {0, 0};
    SceneObject& o = world.create("Slot", &canvas);
    o.add<RectTransform>().size = {200, 100};
    o.add<Image>();
    o.add<Button>();
    auto& s = o.add<CrossPromotionAd>();
    s.adType = type;
    return s;
  }
  // Steps frames until every download has come back.
  void settle() {
    // Wants pending() to be zero twice with a frame between, because a finished download may start
    // another one in the next frame. The test on i ignores a zero in the first three frames, when
    // new objects may not have sent their requests yet.
    for (int i = 0; i < 400; ++i) {
      world.step(1.0f / 60);
      if (world.system<Net>().pending() == 0 && i > 2) {
        world.step(1.0f / 60);
        if (world.system<Net>().pending() == 0) return;
      }
      std::this_thread::sleep_for(5ms);
    }
    ADD_FAILURE() << "downloads never settled";
  }
  // Shown means both opaque and open to taps; a picture with only one of the two does not count.
  static bool visible(CrossPromotionAd& s) { return s.Icon->color.a == 1 && s.Icon->hitTest; }
  // All lists share one file name and so one address, which means a test can serve only one list
  // at a time.
  std::string listUrl(const std::string& body) {
    server.serve("list.json", body, "application/json");
    return server.url("/file/list.json");
  }

  World world;
  test::LoopbackServer server;
  std::string self;
};

TEST_F(CrossPromoTest, ANativeSlotShowsItsGamesPictureAndOpensItsLinkOnTap) {
  const std::string pic = server.url("/file/pic.png");
  const std::string url = listUrl(R"({"Items":[)" + entry("other", "https://example.org/other", pic) + "]}");
  auto& promo = loader(url);
  settle();
  ASSERT_TRUE(promo.isloaded);
  ASSERT_EQ(promo.loadedGames.size(), 1u);
  auto& s = slot(CrossPromotionAd::AdType::Native);
  // Icon already exists, fully transparent, before the slot has had its first frame.
  EXPECT_EQ(s.Icon->color.a, 0);
  settle();
  // The slot's own Image is gone once it has started; the picture is drawn through Icon instead.
  EXPECT_EQ(s.object().get<Image>(), nullptr);
  ASSERT_TRUE(visible(s));
  // The size of the picture that the fixture serves, which shows that the downloaded image was
  // used.
  EXPECT_EQ(s.Icon->nativeSize, Vec2(12, 6));
  EXPECT_NE(world.system<Textures>().find(s.Icon->texture.name), nullptr);
  world.system<Ui>().click(s.object());
  auto& links = static_cast<RecordingLinkHandler&>(world.system<Platform>().links());
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://example.org/other"});
}

TEST_F(CrossPromoTest, TheGameNeverPromotesItselfAndAListOfOnlyItselfGivesNoGame) {
  const std::string pic = server.url("/file/pic.png");
  auto& promo = loader(listUrl(R"({"Items":[)" + entry("me", self, pic) + "," + entry("a", "https://a.example", pic) +
                               "," + entry("b", "https://b.example", pic) + "]}"));
  settle();
  // Two other games are in the list, so there is a result to dereference. One call could miss the
  // game's own entry by luck: with a uniform pick among all three, sixty calls would miss it with
  // a chance of (2/3)^60, about 3 in 100 billion.
  for (int i = 0; i < 60; ++i) EXPECT_NE(promo.LoadGame()->GameLink, self);
  // The first entry is the game itself, so this leaves LoadGame no candidate and it returns an
  // empty result.
  promo.loadedGames = {promo.loadedGames[0]};
  EXPECT_FALSE(promo.LoadGame());
  auto& s = slot(CrossPromotionAd::AdType::Banner);
  settle();
  EXPECT_FALSE(visible(s));
}

TEST_F(CrossPromoTest, OneLoaderForTheRunAndASlotBeforeTheListStaysInvisible) {
  const std::string url =
      listUrl(R"({"Items":[)" + entry("a", "https://a.example", server.url("/file/pic.png")) + "]}");
  auto& promo = loader(url);
  auto& early = slot(CrossPromotionAd::AdType::Banner);
  loader(url);  // a second loader in a later scene removes itself
  settle();
  EXPECT_EQ(CrossPromo::ins.get(), &promo);
  // The list has arrived by now, but the early slot does not look again.
  EXPECT_FALSE(visible(early));
  EXPECT_EQ(server.hits("/file/list.json"), 1);
  ASSERT_TRUE(world.loadSceneNow("A"));
  // No loader is made in this scene: the slot gets its game from the list loaded before the scene
  // change.
  auto& later = slot(CrossPromotionAd::AdType::Banner);
  settle();
  EXPECT_TRUE(visible(later));
  EXPECT_EQ(server.hits("/file/list.json"), 1);  // once per run
}

TEST_F(CrossPromoTest, WithoutNetworkTheListWaitsForALaterSceneLoad) {
  // An empty picture address is enough here because no slot asks for it; the item still counts in
  // loadedGames.
  const std::string url = listUrl(R"({"Items":[)" + entry("a", "https://a.example", "") + "]}");
  world.system<Net>().forceReachability(false);
  LogCapture log;
  auto& promo = loader(url);
  settle();
  EXPECT_EQ(log.count("No Internet Connection"), 1);
  EXPECT_FALSE(promo.isloaded);
  world.system<Net>().forceReachability(true);
  ASSERT_TRUE(world.loadSceneNow("A"));
  settle();
  EXPECT_TRUE(promo.isloaded);
  EXPECT_EQ(promo.loadedGames.size(), 1u);
}

// Every fault ends with one log line, an invisible slot and a game that goes on; a failed or
// empty list is fetched again at the next scene load.
TEST_F(CrossPromoTest, FaultsEndInOneLogLineAndNothingShown) {
  const std::string good = server.url("/file/pic.png");
  // The PNG signature is right, but plain text follows where the first chunk should be.
  server.serve("corrupt.png", "\x89PNG\r\n\x1a\n nothing here");
  // Only the header claims this size. Decoded at four bytes a pixel it would take 30000 x 30000 x
  // 4 bytes, or 3.6 GB.
  server.serve("huge.png", test::pngHeaderClaiming(30000, 30000));
  auto listOf = [&](const std::string& picture) {
    return R"({"Items":[)" + entry("a", "https://a.example", picture) + "]}";
  };
  // The field line is searched for as a part of the logged text, so "edirects" fits whether or not
  // the word starts with a capital.
  struct Case {
    const char* name;
    std::string url;  // the list's address; empty: serve `body`
    std::string body;
    const char* line;  // what the one line holds
  } cases[] = {
      {"404", server.url("/status/404"), "", ": Error: HTTP 404"},
      {"500", server.url("/status/500"), "", ": Error: HTTP 500"},
      {"timeout", server.url("/hang"), "", ": Error: "},
      {"connection reset", server.resetUrl(), "", ": Error: "},
      {"slow drip", server.url("/drip"), "", ": Error: "},
      {"10 MB body", server.url("/big"), "", "larger than"},
      {"redirect loop", server.url("/loop"), "", "edirects"},
      {"redirect to a file", server.url("/tofile"), "", ": Error: "},
      {"bad JSON", "", "{\"Items\": [", "not JSON text"},
      {"Items not an array", "", R"({"Items":{"GameId":"a"}})", "no \"Items\" array"},
      {"not an object", "", R"([1,2])", "not a JSON object"},
      {"member not a string", "", R"({"Items":[{"GameId":"a","GameLink":7}]})", "not of its kind"},
      {"missing members", "", R"({"Items":[{"GameId":"a","GameLink":"https://a.example"}]})", "refused"},
      {"corrupt picture", "", listOf(server.url("/file/corrupt.png")), "does not decode"},
      {"30000 x 30000 picture", "", listOf(server.url("/file/huge.png")), "30000 x 30000"},
      {"picture 404", "", listOf(server.url("/file/none.png")), "HTTP 404"},
      {"file picture in a remote list", "", listOf("file:ads/house_ads.json"), "refused"},
      {"javascript picture", "", listOf("javascript:alert(1)"), "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no loader and an empty world. The capture begins only after the
    // removal frame, so that lines from the teardown are not counted.
    CrossPromo::ins.reset();
    for (SceneObject* o : world.roots()) world.remove(*o);
    world.step(1.0f / 60);
    LogCapture log;
    auto& promo = loader(c.url.empty() ? listUrl(c.body) : c.url);
    settle();
    // A broken list can be reported in the first settle, a broken picture only once a slot asks
    // for it; together they must give exactly one line.
    auto& s = slot(CrossPromotionAd::AdType::Banner);
    settle();
    EXPECT_FALSE(visible(s));
    EXPECT_FALSE(s.Icon->hitTest);
    ASSERT_EQ(log.lines().size(), 1u) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_NE(log.lines()[0].find(c.line), std::string::npos) << log.lines()[0];
    world.system<Ui>().click(s.object());  // a tap on an empty slot opens nothing
    auto& links = static_cast<RecordingLinkHandler&>(world.system<Platform>().links());
    // The link handler lives through the whole loop, so a link opened in an earlier case would
    // show up here too.
    EXPECT_TRUE(links.opened().empty());
    (void)promo;
  }
  (void)good;
}

// House-ad pictures arrive checked and are decoded when first looked up (a headless run never
// looks). One that passes the checks but does not decode is reported then, once, and shows a
// plain stand-in instead of being dropped.
TEST_F(CrossPromoTest, HousePicturesDecodeOnFirstUseAndABrokenOneIsReportedOnce) {
  auto house = std::make_shared<HouseBackend>();
  world.system<AdNetwork>().setBackend(house);
  std::string broken = test::makePng(12, 6);
  // find gives the start of the four-letter chunk type, so adding 4 lands on the first byte of
  // data. A zlib header needs 8 in the low four bits of that byte, and 0xff has 15 there.
  const size_t data = broken.find("IDAT") + 4;
  broken[data] = broken[data + 1] = '\xff';  // not a zlib stream; the header and chunks are sound
  server.serve("broken.png", broken);
  LogCapture log;
  loader(listUrl(R"({"Items":[)" + entry("a", "https://a.example", server.url("/file/pic.png")) + "," +
                 entry("b", "https://b.example", server.url("/file/broken.png")) + "]}"));
  settle();
  // The streamed part is evaluated only when the expectation fails, which is when a first line
  // exists.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_EQ(house->creativeCount(true), 2u);

  Textures& textures = world.system<Textures>();
  // Has to be read before the first find, since the lookup is what decodes a picture.
  const std::vector<std::string> made = textures.madeNames();
  for (const char* name : {"HouseAd/0/Banner", "HouseAd/1/Banner"})
    EXPECT_EQ(std::find(made.begin(), made.end(), name), made.end()) << name << " was decoded before use";

  const TextureImage* good = textures.find("HouseAd/0/Banner");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->width, 12);
  EXPECT_EQ(good->height, 6);
  EXPECT_EQ(good->rgba[1], 0x33);
  EXPECT_TRUE(log.lines().empty());

  for (int look = 0; look < 3; ++look) {
    const TextureImage* standIn = textures.find("HouseAd/1/Banner");
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->width, 1);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  // The line names the address the picture came from, not the texture name it was looked up by.
  EXPECT_NE(log.lines()[0].find("House ad picture " + server.url("/file/broken.png") + ": picture does not decode"),
            std::string::npos)
      << log.lines()[0];
}

TEST_F(CrossPromoTest, TheBundledListFeedsTheHouseBackEndOffline) {
  auto house = std::make_shared<HouseBackend>();
  world.system<AdNetwork>().setBackend(house);
  // Must be set before the loader runs, because the bundled list is read from this folder and not
  // from the server.
  world.system<Net>().setContentRoot(test::contentDir());
  auto& promo = loader(CrossPromo::kBundledList);
  settle();
  ASSERT_TRUE(promo.isloaded);
  // The list is shipped content, so the counts are lower bounds and games can be added without
  // touching the test.
  EXPECT_GE(promo.loadedGames.size(), 2u);
  EXPECT_GE(house->creativeCount(false), 2u);
  EXPECT_GE(house->creativeCount(true), 2u);
  auto& s = slot(CrossPromotionAd::AdType::Intersitital);
  settle();
  EXPECT_TRUE(visible(s));
}

}  // namespace
}  // namespace mh
