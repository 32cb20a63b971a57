// The shipped jungle map, loaded from the content directory and played headless for a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/core/log.h"
#include "engine/net/net.h"
#include "engine/prefs/prefs.h"
#include "engine/scenefile/scene_files.h"
#include "engine/ui/inspect.h"
#include "game/combat/status.h"
#include "game/level-play/game_cntroller.h"
#include "game/level-play/level_manager.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

class JungleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerAllTypes();
    useContentDirectory(world, contentDir());
    world.system<Net>().setContentRoot(contentDir());  // the house-ad list and pictures
    // As the headless game runs: downloads and ad answers land on the same frames however busy the
    // machine is, so what the ad controller reports by the end is the same every time.
    world.system<Net>().setLockstep(true);
    world.system<AdNetwork>().setLockstep(true);
  }
  World world;
};

TEST_F(JungleScene, AFreshStoreStartsTheFirstLevelWithTheLionOnASpawnPoint) {
  LogCapture log;
  ASSERT_TRUE(world.loadSceneNow("Jungle"));
  stepSeconds(world, 3);
  EXPECT_TRUE(world.findPath("Levels/Level 0")->activeSelf());
  EXPECT_FALSE(world.findPath("Levels/Level 1")->activeSelf());
  auto* controller = game::GameCntroller::ins.get();
  ASSERT_NE(controller, nullptr);
  const Vec3 spawn = controller->PlayerPositions[size_t(controller->PlayerPosointIndex)].position;
  const Vec3 lion = world.findWithTag("Player")->transform().position();
  EXPECT_NEAR(lion.x, spawn.x, 0.5f);
  EXPECT_NEAR(lion.z, spawn.z, 0.5f);
  EXPECT_NEAR(lion.y, 0.0f, 0.3f);  // standing on the meadow, not falling through it
  EXPECT_EQ(labelText(world, "HUD/Counter1").value_or("?"), "0 / 2");
  EXPECT_FALSE(isShown(world, "HUD/Counter2"));
  EXPECT_EQ(world.findAllWithTag("Enemy").size(), 25u);
  // Nothing goes wrong: the only lines are the ad controller's reports of its progress, each once
  // (the network's thread and the main thread write them, so their order is not the point).
  std::vector<std::string> lines = log.lines();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"Banner ad loaded.", "Initialization complete.", "Interstitial ad loaded.",
                                             "Requesting Banner ad."}));
}

TEST_F(JungleScene, KillingTwoDeerCompletesTheFirstHuntAndPays) {
  ASSERT_TRUE(world.loadSceneNow("Jungle"));
  stepFrames(world, 2);
  for (int i = 0; i < 2; ++i) {
    SceneObject* deer = nullptr;
    for (SceneObject* o : world.findAllWithTag("Enemy"))
      if (o->name == "Deer" && !o->removing()) deer = o;
    ASSERT_NE(deer, nullptr);
    deer->get<game::StatusC>()->OnDamage(1000, 0);
    stepFrames(world, 1);
  }
  stepSeconds(world, 2.6f);
  EXPECT_EQ(world.system<Prefs>().getInt("TotalScore"), 300);
  EXPECT_TRUE(isShown(world, "Panels/SuccessPanel"));
  EXPECT_EQ(labelText(world, "Panels/SuccessPanel/Box/Score").value_or("?"), "300");
  stepSeconds(world, 4);  // the death bodies bring the deer back
  int deer = 0;
  for (SceneObject* o : world.findAllWithTag("Enemy")) deer += o->name == "Deer";
  EXPECT_EQ(deer, 5);
}

}  // namespace
}  // namespace mh::test
