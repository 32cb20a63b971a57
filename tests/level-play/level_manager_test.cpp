/*
 * Checks how a level counts its hunting targets and decides that it is complete. Kills reach the
 * level manager through prefs counters keyed by the animal's characterName, and the manager turns
 * them into counter texts, a progress bar and a success report to the controller. The helper
 * level() builds a one-level map with a manager on its level object, and kill() makes animals and
 * strikes them dead. Frames must be stepped after the kills, since the manager notices them in its
 * own check.
 */
#include "engine/core/gcc_warnings.h"
#include "engine/minimap/minimap_marker.h"
#include "tests/level-play/map_fixture.h"

namespace mh::test {
namespace {

class LevelTargetsTest : public MapFixture {
 protected:
  // Level 0 asks for `deer` Deer and `boars` Boars; its HUD has three icon and counter slots.
  MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN  // see engine/core/gcc_warnings.h
  game::LevelManager& level(int deer, int boars, bool questLevel = true) {
    // Has to come first: the HUD and levels[0] used below are made here, and any earlier map
    // pointers are replaced.
    buildMap(1);
    // The manager is added before its targets, counts and HUD slots are filled in, so all of that
    // wiring stays within this build scope.
    World::Build build(world);
    SceneObject& targets = world.create("TargetKinds");
    targets.setActive(false);  // representative animals stay out of play
    SceneObject& deerKind = world.create("DeerKind", &targets);
    // This name ties the pieces together: it becomes the manager's _saveCount1, the prefs key of
    // the counter, and must match the kind given to kill().
    deerKind.add<game::StatusC>().characterName = "Deer";
    deerKind.add<MinimapMarker>().icon = {"deer_icon"};
    SceneObject& boarKind = world.create("BoarKind", &targets);
    boarKind.add<game::StatusC>().characterName = "Boar";
    boarKind.add<MinimapMarker>().icon = {"boar_icon"};

    SceneObject& hud = *world.findPath("HUD");
    auto& lm = levels[0]->add<game::LevelManager>();
    // A count of zero switches the target off, so level(2, 0) hunts deer alone.
    lm.isTarget1 = deer > 0;
    lm.isTarget2 = boars > 0;
    lm.TargetIcon1 = &deerKind;
    lm.TargetIcon2 = &boarKind;
    lm.T_1 = deer;
    lm.T_2 = boars;
    lm.IsQuestLevel = questLevel;
    // All three slots start hidden. Just two targets can be in use here, which leaves the third to
    // show that an unused slot stays hidden.
    for (int i = 1; i <= 3; ++i) {
      SceneObject& icon = world.create("Icon" + std::to_string(i), &hud);
      icon.add<Image>();
      icon.setActive(false);
      SceneObject& counter = world.create("Counter" + std::to_string(i), &hud);
      // The dash is a marker: a test that still finds it knows the manager never wrote the
      // counter.
      counter.add<Text>().text = "-";
      counter.setActive(false);
    }
    lm.Icon1 = world.findPath("HUD/Icon1")->get<Image>();
    lm.Icon2 = world.findPath("HUD/Icon2")->get<Image>();
    lm.Icon3 = world.findPath("HUD/Icon3")->get<Image>();
    lm._counter1 = world.findPath("HUD/Counter1")->get<Text>();
    lm._counter2 = world.findPath("HUD/Counter2")->get<Text>();
    lm._counter3 = world.findPath("HUD/Counter3")->get<Text>();
    // Starts half full so that a later 0.0 proves the manager set the bar and did not merely leave
    // it alone.
    world.create("Progress", &hud).add<Image>().fill = 0.5f;
    lm.ProgressBar = world.findPath("HUD/Progress")->get<Image>();
    return lm;
  }
  MH_GCC_RESTRICT_FALSE_POSITIVE_END
  void kill(const std::string& kind, int n = 1) {
    // Each kill is a fresh animal, so counts do not depend on any animal coming back.
    for (int i = 0; i < n; ++i) animal(kind).OnDamage(1000, 0);
  }
  int successReports() const { return controller->levelCompleted ? 1 : 0; }
};

TEST_F(LevelTargetsTest, StartResetsTheTargetCountersAndShowsTheUsedSlots) {
  // Old counts from an earlier hunt, stored before the level starts. Left in place, seven deer
  // would meet a target of three at once.
  prefs.setInt("Deer", 7);
  prefs.setInt("Boar", 7);
  prefs.setInt("Zebra", 7);
  auto& lm = level(3, 2);
  frames(2);
  EXPECT_EQ(prefs.getInt("Deer"), 0);
  EXPECT_EQ(prefs.getInt("Boar"), 0);
  EXPECT_EQ(prefs.getInt("Zebra"), 7);  // not a target of this level
  EXPECT_EQ(lm._saveCount1, "Deer");
  EXPECT_EQ(lm._saveCount3, "");
  EXPECT_TRUE(shown("HUD/Icon1"));
  EXPECT_TRUE(shown("HUD/Counter2"));
  EXPECT_FALSE(shown("HUD/Icon3"));
  EXPECT_EQ(world.findPath("HUD/Icon2")->get<Image>()->sprite.name, "boar_icon");
  // The bar's full value is the sum of the targets, 3 + 2.
  EXPECT_FLOAT_EQ(lm.MaxLevelValue, 5.0f);
  EXPECT_EQ(text("HUD/Counter1"), "0 / 3");
  // The third counter is written even though its slot is hidden.
  EXPECT_EQ(text("HUD/Counter3"), "0 / 0");
}

TEST_F(LevelTargetsTest, ThreeAndTwoCompleteOnceAtTheFirstCheckAfterTheLastKill) {
  auto& lm = level(3, 2);
  frames(1);
  kill("Deer", 3);
  kill("Boar", 1);
  // Four of the five animals are dead, one boar short, and two frames give the check ample chance
  // to complete too early.
  frames(2);
  EXPECT_FALSE(lm.isLevelCompleted);
  kill("Boar", 1);
  frames(1);
  EXPECT_TRUE(lm.isLevelCompleted);
  EXPECT_TRUE(controller->levelCompleted);
  const int paid = prefs.getInt("TotalScore");
  EXPECT_EQ(paid, 300);
  kill("Boar", 2);
  // Two more boars give the check further chances to pay; a second report would raise the balance
  // above 300.
  frames(3);
  EXPECT_EQ(prefs.getInt("TotalScore"), 300);  // success reported once
}

TEST_F(LevelTargetsTest, ExtraKillsKeepCountingAndFillTheBarButDoNotComplete) {
  auto& lm = level(3, 2);
  frames(1);
  kill("Deer", 5);
  frames(2);
  EXPECT_EQ(text("HUD/Counter1"), "5 / 3");
  EXPECT_EQ(lm.LevelBarValue, 5);
  EXPECT_FLOAT_EQ(fill("HUD/Progress"), 1.0f);
  // The bar and the completion use different sums. Five deer and no boar give 5 of 5 on the bar,
  // but the boar target is at 0 of 2, and each target has to be met by itself.
  EXPECT_FALSE(lm.isLevelCompleted);
}

TEST_F(LevelTargetsTest, KillsByAnyoneCountButOtherTagsDoNot) {
  auto& lm = level(2, 0);
  frames(1);
  kill("Deer");  // whoever caused it
  SceneObject& friendly = world.create("Deer");
  // Same name and characterName as a real target, so the tag is the one thing that keeps this
  // death out of the count.
  friendly.tag = "Ally";
  friendly.add<game::StatusC>().characterName = "Deer";
  friendly.get<game::StatusC>()->OnDamage(1000, 0);
  frames(2);
  EXPECT_EQ(lm.LevelBarValue, 1);
}

TEST_F(LevelTargetsTest, NotAQuestLevelNeverCountsOrCompletes) {
  auto& lm = level(1, 0, false);
  frames(1);
  kill("Deer", 2);
  frames(2);
  // The counter keeps the helper's dash, while the bar has been moved from 0.5 to 0, so the
  // manager does still draw the bar.
  EXPECT_EQ(text("HUD/Counter1"), "-");
  EXPECT_EQ(lm.LevelBarValue, 0);
  EXPECT_FLOAT_EQ(fill("HUD/Progress"), 0.0f);
  EXPECT_FALSE(controller->levelCompleted);
}

TEST_F(LevelTargetsTest, LevelAskingForNothingShowsAnEmptyBar) {
  auto& lm = level(0, 0);
  frames(2);
  // The full value is 0 here, so a plain division would be 0 / 0. The bar must come out as an
  // empty 0 instead.
  EXPECT_FLOAT_EQ(fill("HUD/Progress"), 0.0f);
  EXPECT_TRUE(lm.isLevelCompleted);  // every count of zero is met at once
}

}  // namespace
}  // namespace mh::test
