/*
 * Tests the screens where the player picks a map and a level. Their state passes through Prefs: a
 * map's current level under its own key, a flag per opened level such as "Level 1", and the chosen
 * map's scene under "SceneNameC". SelectionTest::open() rebuilds the buttons in the same World, so
 * prefs written on one visit are there on the next. LevelsSelection and GameModeSelection are
 * tested in Worlds of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/frontend/game_mode_selection.h"
#include "game/frontend/level_selection.h"
#include "game/frontend/levels_selection.h"
#include "game/frontend/unlock.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// A map's level selection as the scenes hold it: ten numbered buttons, each with a lock and a
// label, under a parent that numbers them.
class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerAllTypes();  // an opened button's click names its Unlock by type
    // These scenes are empty: a load only has to succeed for sceneName() to change.
    for (const char* name : {"Loading", "MainMenu", "JungleLevelSelection", "SnowLevelSelection"})
      world.scenes().add(name, [](World&, std::string&) { return true; });
  }
  // Builds the selection (as a scene load would) and runs its first frame.
  void open(const std::string& key = "JungleLevel", const std::string& map = "Jungle") {
    // Takes away the previous visit's objects while the World and its prefs stay, which is what
    // makes a second call act as a later visit.
    for (SceneObject* root : world.roots()) world.remove(*root);
    stepFrames(world, 1);
    SceneObject& grid = world.create("Levels");
    selection = &grid.add<game::LevelSelection>();
    selection->active = true;
    SceneObject& badge = world.create("Completed");
    badge.setActive(false);
    selection->completedBadge = &badge;
    buttons.clear();
    for (int n = 1; n <= 10; ++n) {
      SceneObject& b = world.create("Level " + std::to_string(n), &grid);
      // Each button starts in its locked look: not interactable, lock showing, number hidden.
      // Whatever differs after the first frame was done by the components.
      b.add<Button>().interactable = false;
      auto& u = b.add<game::Unlock>();
      u.levelNo = n;
      u._strTotalLevels = key;
      u.nameScene1 = map;
      u.lockIcon = &world.create("Lock", &b);
      SceneObject& label = world.create("Number", &b);
      label.setActive(false);
      u.myname = &label.add<Text>();
      buttons.push_back(&u);
    }
    // The stored level is read in this frame, so tests set their prefs before calling open().
    stepFrames(world, 1);
  }
  // The numbers of the buttons that can be clicked, in button order.
  std::vector<int> openLevels() const {
    std::vector<int> out;
    for (const game::Unlock* u : buttons)
      if (u->object().get<Button>()->interactable) out.push_back(u->levelNo);
    return out;
  }
  Prefs& prefs() { return world.system<Prefs>(); }

  World world;
  game::LevelSelection* selection = nullptr;
  std::vector<game::Unlock*> buttons;
};

TEST_F(SelectionTest, AFreshStoreOpensOnlyLevelOneWithItsNumber) {
  open();
  EXPECT_EQ(openLevels(), std::vector<int>{1});
  EXPECT_EQ(buttons[0]->myname->text, "1");
  EXPECT_TRUE(buttons[0]->myname->object().activeSelf());
  EXPECT_FALSE(buttons[0]->lockIcon->activeSelf());
  EXPECT_TRUE(buttons[1]->lockIcon->activeSelf());
  EXPECT_FALSE(buttons[1]->myname->object().activeSelf());
  // Opening a level also writes its flag, which keeps it open on later visits.
  EXPECT_EQ(prefs().getInt("Level 1"), 1);
  EXPECT_FALSE(selection->completedBadge->activeSelf());
}

TEST_F(SelectionTest, ALevelReachedStaysOpenWhenAnEarlierOneIsChosen) {
  open();
  // Reopening after each change matters: a level's flag is written during a visit on which it is
  // the current one.
  prefs().setInt("JungleLevel", 2);
  open();
  prefs().setInt("JungleLevel", 5);  // Next from level 4
  open();
  // Level 1 was current on the first visit, 2 on the second and 5 on the third. Levels 3 and 4
  // were never current, so they have no flag and stay shut.
  EXPECT_EQ(openLevels(), (std::vector<int>{1, 2, 5}));
  buttons[1]->object().get<Button>()->click();  // level 2 again
  // The click moves the current level back from 5 to 2. Level 5 is still open on the next visit
  // because its flag, not the current level, holds it open.
  EXPECT_EQ(prefs().getInt("JungleLevel"), 2);
  EXPECT_EQ(prefs().getString("SceneNameC"), "Jungle");
  stepFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "Loading");
  open();
  EXPECT_EQ(openLevels(), (std::vector<int>{1, 2, 5}));
}

TEST_F(SelectionTest, ALockedButtonIgnoresTapsAndOddUnlockValuesKeepTheButtonAsConfigured) {
  // An opened level holds 1 in its flag, so 2 is a value the selection does not write here.
  prefs().setInt("Level 3", 2);
  open();
  Button* locked = buttons[1]->object().get<Button>();
  // The click handler is attached when a level opens, so a locked button has nothing to run.
  EXPECT_TRUE(locked->onClick.empty());
  Button* odd = buttons[2]->object().get<Button>();
  EXPECT_FALSE(odd->interactable);
  EXPECT_TRUE(buttons[2]->lockIcon->activeSelf());  // as configured: neither branch ran
  EXPECT_FALSE(buttons[2]->myname->object().activeSelf());
}

TEST_F(SelectionTest, PastTheLastLevelTheMapIsCompleteAndEveryLevelOpens) {
  // One more than the ten buttons, which is how a finished map is stored.
  prefs().setInt("JungleLevel", 11);
  open();
  EXPECT_EQ(openLevels().size(), 10u);
  EXPECT_TRUE(selection->completedBadge->activeSelf());
  buttons[9]->BtnClick();
  // Replaying level 10 overwrites the 11, so on the next visit the map no longer counts as
  // complete and the badge stays off, while the flags keep all ten levels open.
  EXPECT_EQ(prefs().getInt("JungleLevel"), 10);
  open();
  EXPECT_EQ(openLevels().size(), 10u);  // every flag was written
  EXPECT_FALSE(selection->completedBadge->activeSelf());
}

TEST_F(SelectionTest, MapsWhoseButtonsShareNamesShareTheirUnlocks) {
  prefs().setInt("JungleLevel", 3);
  open();
  open("SnowLevel", "Snow");  // snow never played: only its level 1 is due, but jungle's 3 is open
  // Level 1 comes from Snow's own missing key. Level 3 comes from the flag "Level 3" that the
  // Jungle visit wrote, since the flag's name does not include the map.
  EXPECT_EQ(openLevels(), (std::vector<int>{1, 3}));
  buttons[2]->BtnClick();
  // The current level, unlike the flags, is kept per map: the button stores it under the key it
  // was given.
  EXPECT_EQ(prefs().getInt("SnowLevel"), 3);
  EXPECT_EQ(prefs().getString("SceneNameC"), "Snow");
}

TEST_F(SelectionTest, TheTimeScaleIsBackAtOne) {
  // The selection's first frame has to run even with game time stopped.
  world.setTimeScale(0);
  open();
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(SelectionTest, NumberingRenamesTheChildrenInOrder) {
  open();
  // Index 3 is the fourth child, so the next frame must restore both the name and the number from
  // its position. Numbering therefore happens after the first frame too.
  buttons[3]->object().name = "Stray";
  buttons[3]->levelNo = 42;
  stepFrames(world, 1);
  EXPECT_EQ(buttons[3]->object().name, "Level 4");
  EXPECT_EQ(buttons[3]->levelNo, 4);
  selection->Play("MainMenu");
  stepFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "MainMenu");
}

TEST(LevelsSelection, OpensUpToTheStoredLevelAndStoresItsNumberWhenClicked) {
  World world;
  world.scenes().add("Loading", [](World&, std::string&) { return true; });
  // No per-level flags here: a button opens when its number is at most the stored level, so 2
  // opens buttons 1 and 2 and leaves 3 shut.
  world.system<Prefs>().setInt("CurrentLevel", 2);
  std::vector<Button*> buttons;
  for (int n = 1; n <= 3; ++n) {
    SceneObject& b = world.create("Button");
    buttons.push_back(&b.add<Button>());
    buttons.back()->interactable = false;
    b.add<game::LevelsSelection>().LevelNo = n;
  }
  world.setTimeScale(0.5f);
  stepFrames(world, 1);
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_TRUE(buttons[1]->interactable);
  EXPECT_FALSE(buttons[2]->interactable);
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
  // Calls the handler itself instead of clicking the button. It stores the chosen number, even
  // though that is lower than the level reached.
  buttons[0]->object().get<game::LevelsSelection>()->OnClick();
  EXPECT_EQ(world.system<Prefs>().getInt("CurrentLevel"), 1);
  stepFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "Loading");
}

TEST(GameModeSelection, MapButtonsRecordTheChoiceAndCloseDropsTheCarriedMusic) {
  World world;
  for (const char* name : {"MainMenu", "JungleLevelSelection", "SnowLevelSelection"})
    world.scenes().add(name, [](World&, std::string&) { return true; });
  auto& modes = world.create("Modes").add<game::GameModeSelection>();
  modes.LoadArctic("Snow");
  stepFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "SnowLevelSelection");
  // The mode buttons store the map under "SceneToLoad", not the "SceneNameC" that the level
  // buttons use.
  EXPECT_EQ(world.system<Prefs>().getString("SceneToLoad"), "Snow");

  SceneObject& music = world.create("Music Source");
  music.keepAcrossLoads();
  // The handle turns false once the object is gone, so its fate can be checked without touching a
  // dangling pointer.
  Handle<SceneObject> carried(&music);
  auto& again = world.create("Modes").add<game::GameModeSelection>();
  again.LoadJungle("Jungle");
  stepFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "JungleLevelSelection");
  // The music has survived a scene load, so its disappearance below is the work of OnCloseScene.
  EXPECT_TRUE(carried);
  world.create("Modes").add<game::GameModeSelection>().OnCloseScene();
  // By the end of these two frames both the scene change and the removal of the music must have
  // happened.
  stepFrames(world, 2);
  EXPECT_EQ(world.sceneName(), "MainMenu");
  EXPECT_FALSE(carried);
}

}  // namespace
}  // namespace mh::test
