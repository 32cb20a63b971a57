/*
 * Checks small scene components, each test building just the objects it needs: a prop that swaps
 * itself for a copy, arrows and markers that turn to a target, panels that animate in and out, a
 * course that counts checkpoints, and a help line naming gamepad buttons. The tests set public
 * fields directly and then let the world run, because part of the work is done when an object
 * wakes and part when frames are stepped. Which of the two applies decides whether a check needs a
 * frame before it.
 */
#include "engine/anim/animator.h"
#include "engine/anim/model.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/level-play/active_bars.h"
#include "game/level-play/arrow.h"
#include "game/level-play/level.h"
#include "game/level-play/look_at.h"
#include "game/level-play/pad_controls_help.h"
#include "game/level-play/player_generation.h"
#include "tests/level-play/map_fixture.h"

namespace mh::test {
namespace {

using SceneHelpersTest = MapFixture;

TEST_F(SceneHelpersTest, PlayerGenerationReplacesItselfOnceBeyondThirtyUnits) {
  // The copy made here has no PlayerGeneration, so it cannot replace itself in turn. It is also
  // made without a position, so the place checked at the end has to come from the component.
  world.templates().add("templates/bush.json", [](World& w, std::string&) {
    SceneObject& o = w.create("Bush");
    o.tag = "Bush";
    return &o;
  });
  SceneObject& player = world.create("Lion");
  player.tag = "Player";
  SceneObject& bush = world.create("Bush");
  bush.transform().setPosition({0, 0, 30});
  bush.add<game::PlayerGeneration>().me = {"templates/bush.json"};
  // A handle turns false once its object is gone, where the plain reference would dangle, so the
  // checks go through it.
  Handle<SceneObject> original(bush);
  frames(2);
  EXPECT_TRUE(original);  // exactly 30 away
  // The distance becomes 30.01, just past the limit that 30 did not cross.
  player.transform().setPosition({0, 0, -0.01f});
  frames(2);
  EXPECT_FALSE(original);
  // The original was never tagged, so this search finds only copies; one after two frames means
  // the swap did not repeat.
  auto copies = world.findAllWithTag("Bush");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->transform().position(), Vec3(0, 0, 30));
}

TEST_F(SceneHelpersTest, PlayerGenerationWithoutAPlayerNeverActs) {
  SceneObject& bush = world.create("Bush");
  bush.add<game::PlayerGeneration>();
  frames(1);
  world.create("Lion").tag = "Player";  // too late: looked up on the first frame only
  frames(2);
  EXPECT_FALSE(bush.get<game::PlayerGeneration>()->Gen1);
}

TEST_F(SceneHelpersTest, ArrowAndLookAtFaceTheirTargetsAndRegisterTheFirst) {
  SceneObject& goal = world.create("Goal");
  goal.transform().setPosition({5, 0, 0});
  SceneObject& a = world.create("Arrow");
  auto& arrow = a.add<game::Arrow>();
  arrow.Target = &goal;
  auto& second = world.create("Arrow2").add<game::Arrow>();
  // No frame has run yet: ins is set as soon as the component is added, and a later arrow does not
  // take it over.
  EXPECT_EQ(game::Arrow::ins.get(), &arrow);
  EXPECT_NE(game::Arrow::ins.get(), &second);
  SceneObject& l = world.create("Marker");
  l.transform().setPosition({0, 0, 5});
  auto& look = l.add<game::LookAt>();
  look.SetTarget(&goal);
  frames(1);
  EXPECT_NEAR(a.transform().forward().x, 1.0f, 1e-5f);
  // From (0, 0, 5) to (5, 0, 0) is (5, 0, -5), which is 7.071 long, so the unit direction is
  // (0.7071, 0, -0.7071).
  const Vec3 f = l.transform().forward();
  EXPECT_NEAR(f.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(f.z, -0.7071f, 1e-3f);
}

}  // namespace
}  // namespace mh::test

namespace mh::test {
namespace {

// The checks read back state names, not clip names, so Next and Back must be spelled as the bars
// component asks for them. Each state maps to its own clip.
Model panelModel() {
  Model m;
  m.name = "test.Panel";
  m.skeleton.addBone("Root");
  m.addClip("hidden", 1.0f);
  m.addClip("show", 0.5f, WrapMode::Once);
  m.addClip("hide", 0.5f, WrapMode::Once);
  m.animator.states = {{"Idle", "hidden"}, {"Next", "show"}, {"Back", "hide"}};
  return m;
}

TEST_F(SceneHelpersTest, BarsPlayBackOnTheShownPanelAndNextOnTheNewOne) {
  ModelRegistry::global().add(panelModel());
  std::vector<Animator*> animators;
  auto& bars = world.create("Bars").add<game::ActiveBarsC>();
  for (int i = 0; i < 3; ++i) {
    SceneObject& panel = world.create("Panel" + std::to_string(i));
    auto& a = panel.add<Animator>();
    a.model = "test.Panel";
    animators.push_back(&a);
    bars.PlayerBars.emplace_back(&panel);
  }
  frames(1);  // the first frame shows panel 0
  EXPECT_EQ(animators[0]->currentState(), "Next");
  // Both panels change state inside the call, with no frame between: Back goes to the panel shown
  // until now, Next to the one asked for.
  bars.BarFunc(2);
  EXPECT_EQ(animators[0]->currentState(), "Back");
  EXPECT_EQ(animators[2]->currentState(), "Next");
  bars.BarFunc(2);  // the panel already shown: Back, then Next on the same one
  EXPECT_EQ(animators[2]->currentState(), "Next");
  EXPECT_EQ(bars.CurrentActiveBar, 2);
}

// Counts how often an event reaches it. Registering the op under the name "Reached" is what lets a
// level's event list call it by strings.
class Goal : public Component {
 public:
  int reached = 0;
  void Reached() { ++reached; }
  template <class D>
  static void describe(D& d) {
    d.op("Reached", &Goal::Reached);
  }
};

TEST_F(SceneHelpersTest, CourseLevelPlacesTheStartObjectAndRaisesLevelUpFiveSecondsAfterTheLastCheckpoint) {
  TypeRegistry::global().add<Goal>("Goal");
  auto& goal = world.create("Goal").add<Goal>();
  SceneObject* levelObject = nullptr;
  SceneObject* car = nullptr;
  {
    // The scope ends the build before the checks, so the level wakes with its checkpoints, car and
    // start point already in place.
    World::Build build(world);
    SceneObject& start = world.create("Start");
    start.transform().setPosition({3, 0, 4});
    car = &world.create("Car");
    car->setActive(false);
    levelObject = &world.create("Course");
    for (int i = 0; i < 3; ++i) world.create("Checkpoint" + std::to_string(i), levelObject).add<BoxCollider>();
    auto& lvl = levelObject->add<game::Level>();
    lvl.PlyrTransform = {car};
    lvl.StartPoint = &start;
    lvl.LevelUp = {{&goal.object(), "Goal", "Reached", {}}};
  }
  auto& lvl = *levelObject->get<game::Level>();
  // No frame has been stepped, so all of this comes from waking: the three child checkpoints are
  // counted, and the inactive car is switched on and moved to the start.
  EXPECT_EQ(lvl.totalScore, 3);
  EXPECT_TRUE(car->activeSelf());
  EXPECT_EQ(car->transform().position(), Vec3(3, 0, 4));
  EXPECT_EQ(lvl.getPlayer(), car);
  // The third call reaches totalScore and starts the five second wait; 4.9 seconds is still too
  // early, and 0.1 more completes it.
  for (int i = 0; i < 3; ++i) lvl.OnIncrement();
  seconds(4.9f);
  EXPECT_EQ(goal.reached, 0);
  seconds(0.1f);
  EXPECT_EQ(goal.reached, 1);
  lvl.OnIncrement();  // a fourth call raises it again, 5 seconds later
  seconds(5);
  EXPECT_EQ(goal.reached, 2);
}

TEST_F(SceneHelpersTest, HelpNamesTheConnectedPadsButtonsAsTheyAreBound) {
  SceneObject& box = world.create("Help");
  SceneObject& pad = world.create("Pad");
  auto& text = pad.add<Text>();
  // The line is written when the box becomes active, so the component is set up while it is off,
  // and every later check switches it off and on again.
  box.setActive(false);
  auto& help = box.add<game::PadControlsHelp>();
  help.padLine = &text;
  Input& in = world.system<Input>();
  // Drops any bindings already there, so the expected line depends only on the five made below.
  in.clearBindings();
  in.bindPadButton("x", "Fire1");
  in.bindPadButton("b", "Fire2");
  in.bindPadButton("start", "Pause");
  in.bindPadButton("y", "Fire1");  // a second button for one action: the help names the first
  in.bindPadButton("right stick", "Help");

  box.setActive(true);
  EXPECT_EQ(text.text, "");  // no pad, no line
  box.setActive(false);

  Gamepads& pads = world.system<Gamepads>();
  pads.padConnected({1, "pad", PadStyle::PlayStation});
  box.setActive(true);
  EXPECT_EQ(text.text, "Gamepad:  Bite Square  Swipe Circle  Pause Options  Help R3");
  box.setActive(false);

  pads.padConnected({2, "pad", PadStyle::Nintendo});  // plugged in later, but the first one is in use
  pads.used(InputDevice::Gamepad, 1);
  box.setActive(true);
  EXPECT_EQ(text.text, "Gamepad:  Bite Square  Swipe Circle  Pause Options  Help R3");
}

}  // namespace
}  // namespace mh::test
