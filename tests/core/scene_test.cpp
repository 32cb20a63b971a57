#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/core/recorder.h"

namespace mh::test {
namespace {

void addScenes(World& world, Journal& j) {
  world.scenes().add("First", [&j](World& w, std::string&) {
    w.create("menu").add<Recorder>(&j);
    SceneObject& music = w.create("Music Source");
    music.keepAcrossLoads();
    return true;
  });
  world.scenes().add("Second", [&j](World& w, std::string&) {
    w.create("level").add<Recorder>(&j);
    return true;
  });
  world.scenes().add("Broken", [](World& w, std::string& error) {
    w.create("half");
    error = "something is missing";
    return false;
  });
}

TEST(Scenes, LoadTakesEffectAtTheStartOfTheNextFrameAndKeepsMarkedObjects) {
  World world;
  Journal j;
  addScenes(world, j);
  ASSERT_TRUE(world.loadSceneNow("First"));
  EXPECT_EQ(world.sceneName(), "First");
  Handle<SceneObject> menu(world.find("menu")), music(world.find("Music Source"));

  world.loadScene("Second");
  EXPECT_TRUE(menu);  // nothing happens before the next frame
  EXPECT_EQ(world.sceneName(), "First");
  world.step(1.0f / 60);
  EXPECT_FALSE(menu);
  EXPECT_TRUE(music);
  EXPECT_EQ(world.sceneName(), "Second");
  // The old scene went before the new one was created, and the new one ran its first frame.
  EXPECT_LT(j.indexOf("menu.removed"), j.indexOf("level.created"));
  EXPECT_EQ(j.count("level.first"), 1);
}

TEST(Scenes, FailedLoadKeepsThePreviousSceneAndLogsWhy) {
  World world;
  Journal j;
  addScenes(world, j);
  ASSERT_TRUE(world.loadSceneNow("First"));
  LogCapture log;
  world.loadScene("Broken");
  world.step(1.0f / 60);
  EXPECT_EQ(world.sceneName(), "First");
  EXPECT_NE(world.find("menu"), nullptr);
  EXPECT_EQ(world.findPath("half"), nullptr);  // nothing half-loaded
  EXPECT_TRUE(log.contains("Scene \"Broken\" could not be loaded: something is missing"));
  world.loadScene("Nowhere");
  world.step(1.0f / 60);
  EXPECT_TRUE(log.contains("Scene \"Nowhere\" could not be loaded: no scene of that name"));
}

// A fallback set: a scene that fails goes there instead (told once), and when the fallback fails
// too, or was the scene that failed, the world says it cannot go on and keeps what it showed.
TEST(Scenes, AFailedLoadGoesToTheFallbackSceneOrSaysItCannotGoOn) {
  struct Case {
    const char* name;
    const char* fallback;
    const char* asked;
    const char* shown;    // the scene on show afterwards
    bool told;            // the fallback's arrival was announced
    const char* failure;  // in fallbackFailure(), "" for none
  };
  const Case cases[] = {
      {"to the fallback", "Second", "Broken", "Second", true, ""},
      {"the fallback fails too", "Broken", "Nowhere", "First", false,
       "Scene \"Nowhere\" could not be loaded: no scene of that name; nor could \"Broken\": something is missing; "
       "\"First\" stays"},
      {"the fallback was asked for", "Broken", "Broken", "First", false,
       "Scene \"Broken\" could not be loaded: something is missing; \"First\" stays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Journal j;
    addScenes(world, j);
    std::string told;
    world.setSceneFallback(c.fallback, [&](World&, const std::string& failed) { told = failed; });
    ASSERT_TRUE(world.loadSceneNow("First"));
    LogCapture log;
    world.loadScene(c.asked);
    world.step(1.0f / 60);
    EXPECT_EQ(world.sceneName(), c.shown);
    EXPECT_EQ(told, c.told ? c.asked : "");
    EXPECT_EQ(world.fallbackFailure(), c.failure);
    EXPECT_EQ(world.findPath("half"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    if (c.told) {
      EXPECT_EQ(log.lines()[0],
                "Scene \"Broken\" could not be loaded: something is missing; went to \"Second\" instead");
    }
  }
}

TEST(Scenes, FindByNameTagAndPath) {
  World world;
  SceneObject& hud = world.create("HUD");
  SceneObject& bar = world.create("EnemyBar", &hud);
  SceneObject& a = world.create("deer");
  a.tag = "Enemy";
  SceneObject& b = world.create("boar");
  b.tag = "Enemy";
  SceneObject& hidden = world.create("zebra");
  hidden.tag = "Enemy";
  hidden.setActive(false);

  EXPECT_EQ(world.find("EnemyBar"), &bar);
  EXPECT_EQ(world.findPath("HUD/EnemyBar"), &bar);
  EXPECT_EQ(hud.child("EnemyBar"), &bar);
  EXPECT_EQ(bar.path(), "HUD/EnemyBar");
  EXPECT_EQ(world.findWithTag("Enemy"), &a);
  EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<SceneObject*>{&a, &b}));
  EXPECT_EQ(world.find("zebra"), nullptr);      // inactive objects are not found by name
  EXPECT_EQ(world.findPath("zebra"), &hidden);  // but are by path
  hud.setActive(false);
  EXPECT_EQ(world.find("EnemyBar"), nullptr);
}

TEST(Scenes, MissingTemplateLogsAndReturnsNothing) {
  World world;
  LogCapture log;
  EXPECT_EQ(world.instantiate({"templates/none.json"}, {}, Quat(1, 0, 0, 0)), nullptr);
  EXPECT_TRUE(log.contains("Template \"templates/none.json\" could not be copied"));
}

}  // namespace
}  // namespace mh::test
