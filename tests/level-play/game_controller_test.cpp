/*
 * Plays a small hand-built map headless and checks the game controller through what a player would
 * notice: active level, panels, balance, music volume, enemy bar and loaded scene. A test stores
 * its prefs first, then calls buildMap and steps at least one frame, because the stored index is
 * taken during the build and acted on in the first frame. After that it calls the controller's
 * button and report methods directly and steps game time until their delayed effects are due. The
 * checks stand just before and just after each delay, so changing a wait in the controller means
 * changing the numbers here.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/materials.h"
#include "engine/ui/canvas.h"
#include "game/events/global_condition.h"
#include "tests/level-play/map_fixture.h"

namespace mh::test {
namespace {

using ControllerTest = MapFixture;

TEST_F(ControllerTest, FirstFrameActivatesTheStoredLevelAndPlacesTheLionOnADrawnSpawnPoint) {
  prefs.setInt("JungleLevel", 2);
  buildMap(4);
  // The stored index is already in the controller when buildMap returns, but the level it names
  // stays inactive until the first frame.
  EXPECT_EQ(controller->CurrentLevelIndex, 2);
  EXPECT_FALSE(levels[2]->activeSelf());
  frames(1);
  EXPECT_TRUE(levels[2]->activeSelf());
  EXPECT_FALSE(levels[1]->activeSelf());
  const int p = controller->PlayerPosointIndex;
  // The fixture puts spawn point i at x = 10 * i, z = 5, so the drawn index alone gives the
  // expected place: index 3 means (30, 0, 5).
  EXPECT_EQ(lion->transform().position(), Vec3(10.0f * p, 0, 5));
  EXPECT_EQ(controller->musicGame.get(), world.findPath("Music Source"));
}

TEST_F(ControllerTest, SpawnPointIsDrawnFromTheFirstSevenWhateverTheListHolds) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    World w;
    w.random().reseed(seed);
    // This controller gets no spawn points at all, and the index is read straight after add, so
    // the draw cannot depend on the list. A list shorter than seven would therefore not narrow the
    // range.
    auto& gc = w.create("c").add<game::GameCntroller>();
    seen.insert(gc.PlayerPosointIndex);
  }
  // Comparing the whole set checks both ends: no index above 6 turns up, and each of the seven is
  // reached within the 200 seeds.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ControllerTest, LevelIndexOutsideTheListStartsTheLastLevel) {
  prefs.setInt("JungleLevel", 10);
  buildMap(3);
  // The capture starts after the build because the message about the index is expected from the
  // first frame.
  LogCapture log;
  frames(1);
  EXPECT_TRUE(levels[2]->activeSelf());
  EXPECT_TRUE(log.contains("level index 10 is outside the 3 levels"));
}

TEST_F(ControllerTest, SuccessPaysOntoTheCurrentBalanceAndShowsThePanelLater) {
  prefs.setInt("TotalScore", 500);
  buildMap();
  frames(1);
  prefs.setInt("TotalScore", 600);  // a reward paid while the level runs is kept
  controller->CanLevelUp(true);
  // 600 + 300 = 900. A controller that remembered the 500 from the start of the level would write
  // 800 and lose the reward paid meanwhile.
  EXPECT_EQ(prefs.getInt("TotalScore"), 900);
  EXPECT_EQ(text("HUD/Success/Score"), "900");
  EXPECT_FALSE(world.findPath("HUD/Controls")->get<Canvas>()->isEnabled());
  EXPECT_TRUE(timer->isstopTime);
  // The balance, controls and timer change at once, while the panel waits: still hidden after 2.4
  // seconds, shown at 2.5.
  seconds(2.4f);
  EXPECT_FALSE(shown("HUD/Success"));
  seconds(0.1f);
  EXPECT_TRUE(shown("HUD/Success"));
  // The level is over: a late failure report runs no second sequence.
  controller->CanLevelFail(true);
  // Three seconds is longer than the 2.5 a failure panel takes, so a second sequence would have
  // shown itself by now.
  seconds(3);
  EXPECT_FALSE(shown("HUD/Fail"));
}

TEST_F(ControllerTest, FailureShowsTheUnchangedBalanceAndFalseReportsDoNothing) {
  prefs.setInt("TotalScore", 500);
  buildMap();
  frames(1);
  controller->CanLevelFail(false);
  controller->CanLevelUp(false);
  // A false report must not mark the level as over, or the true report that follows would be
  // ignored like the late one in the test above.
  EXPECT_FALSE(controller->levelCompleted);
  controller->CanLevelFail(true);
  EXPECT_EQ(prefs.getInt("TotalScore"), 500);
  EXPECT_EQ(text("HUD/Fail/Score"), "500");
  seconds(2.5f);
  EXPECT_TRUE(shown("HUD/Fail"));
}

TEST_F(ControllerTest, PauseStopsCountdownMapAndMusicButNotTime) {
  buildMap();
  frames(1);
  auto* music = world.findPath("Music Source")->get<AudioSource>();
  controller->Pause();
  EXPECT_TRUE(shown("HUD/Pause"));
  EXPECT_FALSE(shown("HUD/Minimap"));
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  // Read after Pause, so it serves as the frozen value for the first second and as the upper bound
  // once the countdown runs again.
  const float before = timer->SecondsGame;
  seconds(1);
  EXPECT_FLOAT_EQ(timer->SecondsGame, before);
  controller->Resume();
  EXPECT_FALSE(shown("HUD/Pause"));
  EXPECT_TRUE(shown("HUD/Minimap"));
  EXPECT_FLOAT_EQ(music->volume(), 0.7f);
  seconds(1);
  EXPECT_LT(timer->SecondsGame, before);
  controller->Pause();
  controller->Ok();  // back on, the pause panel left as it is
  EXPECT_TRUE(shown("HUD/Pause"));
  EXPECT_FALSE(timer->isstopTime);
}

TEST_F(ControllerTest, ThePauseButtonDoesNothingWhileAnEventHoldsTheGameButFocusLossStillPauses) {
  buildMap();
  frames(1);
  // freezeAll is static and outlives this test's world. The destructor clears it however the test
  // ends, so that later tests in the same process do not start frozen.
  struct Thaw {
    ~Thaw() { game::GlobalConditionC::freezeAll = false; }
  } thaw;
  game::GlobalConditionC::freezeAll = true;  // what an event that freezes the game holds
  controller->Pause();
  EXPECT_FALSE(shown("HUD/Pause"));
  EXPECT_TRUE(controller->controlsOn());
  // Leaving the game mid-event pauses all the same: an event that ends by itself must not start
  // the countdown while nobody watches.
  world.system<Platform>().appState().setWindowFocused(false);
  EXPECT_TRUE(shown("HUD/Pause"));
  EXPECT_FALSE(controller->controlsOn());
  // Getting the focus back is followed by an explicit Resume, which puts the map back in play
  // before the last Pause is tried without the freeze.
  world.system<Platform>().appState().setWindowFocused(true);
  controller->Resume();
  game::GlobalConditionC::freezeAll = false;  // the event is over
  controller->Pause();
  EXPECT_TRUE(shown("HUD/Pause"));
}

TEST_F(ControllerTest, ButtonsWriteTheirKeysAndLoadTheirScenes) {
  prefs.setInt("JungleLevel", 3);
  buildMap(5);
  frames(1);
  controller->BtnNext();
  EXPECT_EQ(prefs.getInt("JungleLevel"), 4);
  // The button asks for the scene and the change is seen after the next frame, so the pref can be
  // checked before it and the scene name after.
  frames(1);
  EXPECT_EQ(world.sceneName(), "JungleLevelSelection");

  // The selection scene has replaced the first map, so a new one is built, which also points
  // controller at the new component.
  buildMap(5);
  frames(1);
  // A handle can still be tested after its object is destroyed, where a raw pointer would dangle.
  Handle<SceneObject> music(world.findPath("Music Source"));
  controller->BtnHome();
  frames(1);
  EXPECT_EQ(world.sceneName(), "MainMenu");
  EXPECT_FALSE(music);
}

TEST_F(ControllerTest, NextAfterTheLastLevelMarksTheMapDoneWithoutCountingOn) {
  // Five levels: indices 0..4. The last one's Next writes 5, one past it; so does a replay of
  // the last level started from a stored index beyond it.
  for (int stored : {4, 5, 9}) {
    prefs.setInt("JungleLevel", stored);
    buildMap(5);
    frames(1);
    controller->BtnNext();
    EXPECT_EQ(prefs.getInt("JungleLevel"), 5) << "stored " << stored;
    // Lets the requested scene load finish before the next round builds its map.
    frames(1);
  }
}

TEST_F(ControllerTest, RestartLoadsTheSameMapScene) {
  buildMap();
  world.scenes().add("Jungle", [this](World&, std::string&) {
    buildMap();
    return true;
  });
  // The fixture registers no "Jungle" scene, so the test supplies one. Its builder runs buildMap
  // again, which renews controller, timer, lion and levels for the reloaded map.
  frames(1);
  controller->BtnRestart();
  frames(1);
  EXPECT_EQ(world.sceneName(), "Jungle");
}

TEST_F(ControllerTest, EnemyBarFollowsTheLastHitAnimalWithinSevenUnits) {
  buildMap();
  frames(1);
  lion->transform().setPosition({0, 0, 0});
  auto& deer = animal("Deer", {7, 0, 0});
  deer.health = 40;
  controller->MyEnemy = &deer.object();
  controller->OnEnemyHit();
  EXPECT_TRUE(shown("HUD/EnemyBar"));
  // A health of 40 fills 0.4 of the bar, a scale of 100.
  EXPECT_FLOAT_EQ(fill("HUD/EnemyBar/Fill"), 0.4f);
  EXPECT_EQ(text("HUD/EnemyBar/Name"), "Deer");
  seconds(10);
  EXPECT_TRUE(shown("HUD/EnemyBar"));  // exactly 7.0 away: still the enemy
  EXPECT_TRUE(controller->MyEnemy);

  deer.object().transform().setPosition({7.01f, 0, 0});
  frames(1);
  EXPECT_FALSE(controller->MyEnemy);
  // The enemy is dropped within one frame, but the bar outlasts it: still up 4.9 seconds later and
  // gone at 5.
  seconds(4.9f);
  EXPECT_TRUE(shown("HUD/EnemyBar"));
  seconds(0.1f);
  EXPECT_FALSE(shown("HUD/EnemyBar"));
}

TEST_F(ControllerTest, OverlappingBarRunsEachCheckForThemselves) {
  buildMap();
  frames(1);
  lion->transform().setPosition({0, 0, 0});
  auto& boar = animal("Boar", {1, 0, 0});
  controller->MyEnemy = &boar.object();
  controller->OnEnemyHit();
  seconds(1);
  controller->OnEnemyHit();
  // The hits came at 0 and 1 second, so at 6 seconds the five-second waits of both have ended.
  seconds(5);
  EXPECT_TRUE(shown("HUD/EnemyBar"));  // both runs found the boar at their checks
  // The animal dies: a run started by its last hit hides the bar 5 seconds after that hit.
  boar.OnDamage(1000, 0);
  controller->OnEnemyHit();
  // The 1000 damage is far more than the animal's health, yet the bar reads empty and not below
  // zero.
  EXPECT_FLOAT_EQ(fill("HUD/EnemyBar/Fill"), 0.0f);
  seconds(4.9f);
  EXPECT_TRUE(shown("HUD/EnemyBar"));
  seconds(0.1f);
  EXPECT_FALSE(shown("HUD/EnemyBar"));
}

TEST_F(ControllerTest, SkyTurnsWithTheTimeSinceStart) {
  buildMap();
  frames(30);
  // Thirty frames of 1/60 second make 0.5 seconds, so the rotation grows by one unit per second.
  EXPECT_NEAR(world.system<Materials>().sky().getFloat("_Rotation"), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace mh::test
