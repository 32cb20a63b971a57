// The rest of the small scene behaviours: the player-bound object, the one-shot camera shake,
// clip speeds, the upper-body clip mask, the tip picture, the cursor lock and the pause shortcut
// standing still during events.
#include "engine/anim/clip_animation.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "game/combat/status.h"
#include "game/events/key_shortcut.h"
#include "game/events/lock_mouse.h"
#include "game/events/set_animation_speed.h"
#include "game/events/shake_camera.h"
#include "game/events/show_tip.h"
#include "game/events/unparent.h"
#include "game/events/upper_body_animation_mix.h"
#include "game/player/arpg_camera.h"
#include "tests/anim/test_model.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

TEST_F(EventTest, AnUnparentedObjectLivesAsLongAsThePlayerAcrossScenes) {
  world.scenes().add("Next", [](World& w, std::string&) {
    w.create("Next");
    return true;
  });
  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  lion.keepAcrossLoads();
  lion.transform().setPosition({2, 0, 0});
  SceneObject& trail = world.create("Trail", &lion);
  trail.transform().setLocalPosition({0, 1, 0});
  trail.add<game::Unparent>();
  Handle<SceneObject> kept(trail);
  stepFrames(world, 1);
  EXPECT_EQ(trail.parent(), nullptr);
  EXPECT_EQ(trail.transform().position(), Vec3(2, 1, 0));
  world.loadScene("Next");
  stepFrames(world, 2);
  ASSERT_TRUE(kept);
  world.remove(lion);
  stepFrames(world, 2);
  EXPECT_FALSE(kept);
}

TEST_F(EventTest, TwoShakesInOneFrameShakeTheFollowCameraOnce) {
  SceneObject& camera = world.create("Main Camera");
  camera.tag = "MainCamera";
  auto& follow = camera.add<game::ARPGcameraC>();
  world.create("Blast").add<game::ShakeCameraC>().shakeDuration = 0.5f;
  auto& second = world.create("Blast2").add<game::ShakeCameraC>();
  second.shakeValue = 2;
  stepFrames(world, 1);
  EXPECT_TRUE(follow.onShaking);
  EXPECT_NE(follow.shakeValue, 2);  // the second came while the first still shook

  // Without the follow camera nothing happens and nothing breaks.
  World bare;
  SceneObject& plain = bare.create("Main Camera");
  plain.tag = "MainCamera";
  bare.create("Blast").add<game::ShakeCameraC>();
  stepFrames(bare, 1);
}

TEST_F(EventTest, ClipSpeedsAreSetUpToTheFirstEmptySlotAndAMissingModelIsNamedOnce) {
  ModelRegistry::global().add(testModel("speed.Lion"));
  SceneObject& model = world.create("Model");
  auto& anim = model.add<ClipAnimation>();
  anim.model = "speed.Lion";
  auto& set = world.create("Speeds").add<game::SetAnimationSpeedC>();
  set.model = &model;
  set.animations = {ClipRef{"Walk"}, ClipRef{}, ClipRef{"Hurt"}};
  set.speed = 2;
  world.create("Unset").add<game::SetAnimationSpeedC>();
  stepFrames(world, 3);
  EXPECT_EQ(anim.state("Walk")->speed, 2);
  EXPECT_EQ(anim.state("Hurt")->speed, 1);
  EXPECT_EQ(log.count("Please assign the model"), 1);
}

// An attack restricted to the upper body plays over the walk: the spine and what hangs from it
// take the attack, the legs keep walking. The model is found through the character's status when
// none is named; clips after the first empty slot are left whole.
TEST_F(EventTest, UpperBodyClipsMoveOnlyTheBonesUnderTheNamedOne) {
  ModelRegistry::global().add(testModel("mix.Lion"));
  SceneObject& lion = world.create("Lion");
  SceneObject& model = world.create("Model", &lion);
  auto& anim = model.add<ClipAnimation>();
  anim.model = "mix.Lion";
  anim.playAutomatically = false;
  lion.add<game::StatusC>().mainModel = &model;
  auto& mix = lion.add<game::UpperBodyAnimationMixC>();
  mix.upperBody = "Spine";
  mix.animationFile = {ClipRef{"Attack1"}, ClipRef{}, ClipRef{"Hurt"}};
  stepFrames(world, 1);
  auto bone = [&](const char* name) { return anim.pose().bone(name)->position.x; };
  anim.state("Attack1")->layer = anim.state("Hurt")->layer = 1;
  anim.play("Walk");
  anim.play("Attack1");
  stepFrames(world, 1);
  EXPECT_FLOAT_EQ(bone("Leg"), 3);  // the walk
  EXPECT_FLOAT_EQ(bone("Hips"), 3);
  EXPECT_FLOAT_EQ(bone("Spine"), 7);  // the attack
  EXPECT_FLOAT_EQ(bone("Arm"), 7);

  anim.stop("Attack1");
  anim.play("Hurt");
  stepFrames(world, 1);
  EXPECT_FLOAT_EQ(bone("Leg"), 5);  // past the empty slot: the whole body
}

TEST_F(EventTest, TheTipShowsAtTheBottomRightUntilHIsPressed) {
  Gui& gui = world.system<Gui>();
  gui.setScreenSize(1280, 720);
  world.create("Tip").add<game::ShowTip>().tip = {"Tip"};
  stepFrames(world, 1);
  ASSERT_EQ(gui.drawList().size(), 1u);
  EXPECT_EQ(gui.drawList()[0].rect, (GuiRect{965, 285, 320, 282}));
  auto tap = [&] {
    world.system<Input>().pressKey("h");
    world.system<Input>().releaseKey("h");
    stepFrames(world, 1);
  };
  tap();
  EXPECT_TRUE(gui.drawList().empty());
  tap();
  EXPECT_EQ(gui.drawList().size(), 1u);
}

TEST_F(EventTest, TheCursorIsLockedAndHiddenForGood) {
  world.create("Lock").add<game::LockMouseC>();
  stepFrames(world, 1);
  const Screen& screen = world.system<Platform>().screen();
  EXPECT_TRUE(screen.cursorLocked());
  EXPECT_FALSE(screen.cursorVisible());
}

TEST_F(EventTest, ThePauseShortcutStandsStillWhileAnEventHoldsTheGame) {
  SceneObject& o = world.create("Controller");
  o.add<Receiver>();
  auto& shortcut = o.add<game::KeyShortcut>();
  shortcut.key = "escape";
  shortcut.onKey = {Binding{&o, "Receiver", "Wake", {}}};
  game::GlobalConditionC::freezeAll = true;
  world.system<Input>().pressKey("escape");
  stepFrames(world, 1);
  EXPECT_EQ(o.get<Receiver>()->wakes, 0);
  game::GlobalConditionC::freezeAll = false;
  world.system<Input>().releaseKey("escape");
  world.system<Input>().pressKey("escape");
  stepFrames(world, 1);
  EXPECT_EQ(o.get<Receiver>()->wakes, 1);
}

}  // namespace
}  // namespace mh::test
