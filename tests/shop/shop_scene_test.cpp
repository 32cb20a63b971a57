// The shipped shop scene as the content generator wrote it: its items and pictures exist, its hat
// list is the one the map's hat display reads, and its prices are what a player earns in a few levels.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/textures.h"
#include "engine/scenefile/scene_files.h"
#include "engine/ui/image.h"
#include "game/player/active_helemt.h"
#include "game/register.h"
#include "game/shop/player_in_app.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

class ShopScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerAllTypes();
    useContentDirectory(world, contentDir());
  }
  std::vector<std::string> hatNames(const std::vector<Handle<SceneObject>>& hats) {
    std::vector<std::string> names;
    for (const auto& h : hats) names.push_back(h ? h->name : "<missing>");
    return names;
  }
  World world;
};

TEST_F(ShopScene, EveryItemHasItsPictureTextureAndAPriceAPlayerCanEarn) {
  LogCapture log;
  ASSERT_TRUE(world.loadSceneNow("InAppScene"));
  world.step(1.0f / 60);
  // Nothing goes wrong: the only line may be the scene's ad controller reporting its start.
  for (const std::string& line : log.lines()) EXPECT_EQ(line, "Initialization complete.");
  const Textures& textures = world.system<Textures>();
  for (const auto& o : world.objects()) {
    const Image* image = o->get<Image>();
    if (!image || image->sprite.empty()) continue;
    EXPECT_NE(textures.find(image->sprite.name), nullptr) << o->path() << ": " << image->sprite.name;
  }

  auto* shop = world.findPath("Shop")->get<game::PlayerInApp>();
  ASSERT_NE(shop, nullptr);
  std::set<std::string> keys;  // ownership keys, unique across every category
  auto priced = [&](const char* what, const std::vector<int32_t>& prices, size_t atLeast) {
    SCOPED_TRACE(what);
    ASSERT_GE(prices.size(), atLeast);
    EXPECT_EQ(prices[0], 0);
    for (size_t i = 1; i < prices.size(); ++i) {
      EXPECT_GE(prices[i], 300) << i;
      EXPECT_LE(prices[i], 2000) << i;
    }
  };
  // On a fresh store only item 0 of each category is owned, so the other prices are as configured.
  priced("hats", shop->hatsItem.HatsPrice, 7);
  priced("fur", shop->skinItem.SkinPrice, 6);
  priced("shirts", shop->shirtItem.ShirtPrice, 5);
  priced("pants", shop->pantItem.PantPrice, 5);
  for (const std::string& name : hatNames(shop->hatsItem.Hats)) EXPECT_TRUE(keys.insert(name).second) << name;
  for (const auto* list : {&shop->skinItem.SkinTextures, &shop->shirtItem.ShirtTextures, &shop->pantItem.PantTextures})
    for (const TextureRef& t : *list) {
      EXPECT_NE(textures.find(t.name), nullptr) << t.name;
      EXPECT_TRUE(keys.insert(t.name).second) << t.name;
    }
  EXPECT_EQ(shop->hatsItem._HatIndex, "HatsPlayer");
}

// "HatsPlayer" is an index: the map's hat display must list the same hats in the same order.
TEST_F(ShopScene, TheMapShowsTheHatsInTheShopsOrder) {
  ASSERT_TRUE(world.loadSceneNow("InAppScene"));
  const auto shopHats = hatNames(world.findPath("Shop")->get<game::PlayerInApp>()->hatsItem.Hats);
  ASSERT_TRUE(world.loadSceneNow("Jungle"));
  const auto* display = world.findPath("Lion/Model")->get<game::ActiveHelemtC>();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(hatNames(display->HatsArry), shopHats);
}

}  // namespace
}  // namespace mh::test
