/*
 * Checks small scene components by building a few objects in a World, stepping frames and reading
 * back the visible result. The load tests register scene builders by name and look at which
 * objects are left after the next scene is built. The key tests send presses through the world's
 * Input system and look at active flags, screen size or a call count. Component types are
 * registered before a test body runs, and Counter, which exists only here, is added by the one
 * test that binds to it.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "game/events/dont_destroy_onload.h"
#include "game/events/full_screen_option.h"
#include "game/events/keep_one_across_loads.h"
#include "game/events/key_shortcut.h"
#include "game/events/key_toggle.h"
#include "game/events/load_scene_on_start.h"
#include "game/events/minimap_on_off.h"
#include "game/events/up_down_object.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using namespace game;

class SceneBehavioursTest : public ::testing::Test {
 protected:
  void SetUp() override { registerGameTypes(); }
  // Press and release both come before the step, so a component has to react to the press although
  // the key is already up again. One tap is one frame, so a toggle flips once per call.
  void tap(const char* key) {
    world.system<Input>().pressKey(key);
    world.system<Input>().releaseKey(key);
    world.step(1.0f / 60);
  }
  World world;
};

TEST_F(SceneBehavioursTest, KeptObjectSurvivesASceneLoad) {
  world.scenes().add("A", [](World& w, std::string&) {
    w.create("Music Source").add<DontDestroyOnloadC>();
    w.create("Level");
    return true;
  });
  // Scene B creates nothing, so whatever can be found after it loads was carried over from A.
  world.scenes().add("B", [](World&, std::string&) { return true; });
  ASSERT_TRUE(world.loadSceneNow("A"));
  ASSERT_TRUE(world.loadSceneNow("B"));
  EXPECT_NE(world.find("Music Source"), nullptr);
  EXPECT_EQ(world.find("Level"), nullptr);
}

TEST_F(SceneBehavioursTest, ReloadingASceneKeepsOneMusicPlayer) {
  world.scenes().add("Map", [](World& w, std::string&) {
    w.create("Music Source").add<KeepOneAcrossLoads>();
    return true;
  });
  ASSERT_TRUE(world.loadSceneNow("Map"));
  Handle<SceneObject> first(world.find("Music Source"));
  // The builder runs again and makes a second Music Source beside the carried one; by the end of
  // the following step one of the two must be gone.
  ASSERT_TRUE(world.loadSceneNow("Map"));
  world.step(1.0f / 60);
  int players = 0;
  // Counts by name over all objects, since a single find would not reveal a duplicate.
  for (auto& o : world.objects()) players += o->name == "Music Source";
  EXPECT_EQ(players, 1);
  EXPECT_TRUE(first);  // the one carried over stays
}

TEST_F(SceneBehavioursTest, StandInSceneLoadsTheSceneItNames) {
  world.scenes().add("Menu", [](World& w, std::string&) {
    w.create("Redirect").add<LoadSceneOnStart>().scene = "Map";
    return true;
  });
  world.scenes().add("Map", [](World& w, std::string&) {
    w.create("Lion");
    return true;
  });
  world.loadScene("Menu");
  // Two frames are enough for Menu to load and for its Redirect to bring in Map.
  stepFrames(world, 2);
  EXPECT_EQ(world.sceneName(), "Map");
}

TEST_F(SceneBehavioursTest, MKeyTogglesTheMinimapAndF5SwitchesFullScreenBackAndForth) {
  SceneObject& map = world.create("MinimapCamera");
  SceneObject& hud = world.create("HUD");
  hud.add<MinimapOnOffC>().minimapCam = &map;
  hud.add<FullScreenOption>();
  world.step(1.0f / 60);
  tap("m");
  EXPECT_FALSE(map.activeSelf());
  tap("m");
  EXPECT_TRUE(map.activeSelf());

  Screen& screen = world.system<Platform>().screen();
  // Full screen takes its size from the display, so the reported 2560 by 1440 differs from the
  // 1280 by 720 window to make the switch and the return visible.
  screen.displayResolutionChanged(2560, 1440);
  tap("f5");
  EXPECT_TRUE(screen.fullScreen());
  EXPECT_EQ(screen.width(), 2560);
  tap("f5");
  EXPECT_FALSE(screen.fullScreen());
  EXPECT_EQ(screen.width(), 1280);
  EXPECT_EQ(screen.height(), 720);
}

class Counter : public Component {
 public:
  int calls = 0;
  void Count() { ++calls; }
  template <class D>
  static void describe(D& d) {
    d.op("Count", &Counter::Count);
  }
};

TEST_F(SceneBehavioursTest, KeysCallBindingsAndToggleTargets) {
  TypeRegistry::global().add<Counter>("Counter");
  SceneObject& help = world.create("Help");
  SceneObject& hud = world.create("HUD");
  auto& counter = hud.add<Counter>();
  auto& shortcut = hud.add<KeyShortcut>();
  shortcut.key = "escape";
  // The binding finds its method by text: "Counter" is the name given to the registry above and
  // "Count" the one given in describe. Renaming either must be done here too.
  shortcut.onKey = {{&hud, "Counter", "Count", {}}};
  auto& toggle = hud.add<KeyToggle>();
  toggle.key = "f1";
  toggle.target = &help;
  tap("escape");
  tap("f1");
  EXPECT_EQ(counter.calls, 1);
  EXPECT_FALSE(help.activeSelf());
  tap("f1");
  EXPECT_TRUE(help.activeSelf());
  tap("a");
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(SceneBehavioursTest, UpDownRisesThenReversesAfterItsDuration) {
  SceneObject& prop = world.create("Prop");
  prop.add<UpDownObjectC>();
  stepFrames(world, 60);  // one second at 5 units per second
  EXPECT_NEAR(prop.transform().position().y, 5.0f, 0.1f);
  // Another 61 frames of rising at 5 units per second would end near 10, so a height below 5 shows
  // the prop has turned round.
  stepFrames(world, 61);
  EXPECT_LT(prop.transform().position().y, 5.0f);
}

}  // namespace
}  // namespace mh::test
