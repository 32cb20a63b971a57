// The pieces event steps drive: walking and turning objects, sliding pictures, fades, and the
// interaction prompt in front of the player.
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/events/fade_image.h"
#include "game/events/move_image.h"
#include "game/events/moving_looking_event.h"
#include "game/events/player_activate_event.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

using game::MovingLookingEvent;
using P = game::ParametersType;

TEST_F(EventTest, ADestinationExactlyAtReachMovesAndArrivesInOneStep) {
  SceneObject& o = world.create("Walker");
  auto& r = o.add<Receiver>();
  auto& walk = o.add<MovingLookingEvent>();
  // The target is exactly reachDistance away, so it counts as reached, yet the walker still takes
  // its step of 5 * 0.02 = 0.1 along z. The move, the Wake message and the clearing of onMoving
  // all fall in the same step.
  walk.destinationPosition = {0, 0, 0.5f};
  walk.reachDistance = 0.5f;
  walk.moveSpeed = 5;  // 0.1 a physics step
  walk.sendMsgWhenReact = "Wake";
  walk.stopWhenReach = true;
  walk.onMoving = true;
  world.step(0.02f);
  EXPECT_NEAR(o.transform().position().z, 0.1f, 1e-5);
  EXPECT_EQ(r.wakes, 1);
  EXPECT_FALSE(walk.onMoving);
}

TEST_F(EventTest, CharacterMoverModeWithoutAMoverStillArrivesWithinReach) {
  SceneObject& o = world.create("Walker");
  auto& r = o.add<Receiver>();
  auto& walk = o.add<MovingLookingEvent>();
  // The object has no mover to carry out the move, so it stays at the origin, but the distance is
  // tested all the same: at 3 away no message goes out, at 0.05 it does.
  walk.useCharacterController = true;
  walk.destinationPosition = {0, 0, 3};
  walk.sendMsgWhenReact = "Wake";
  walk.onMoving = true;
  stepSeconds(world, 0.5f);
  EXPECT_EQ(o.transform().position(), Vec3(0));
  EXPECT_EQ(r.wakes, 0);
  walk.destinationPosition = {0, 0, 0.05f};
  world.step(0.02f);
  EXPECT_EQ(r.wakes, 1);
}

TEST_F(EventTest, TurningTowardsAPointStraightAboveWithLockedYawDoesNothing) {
  SceneObject& o = world.create("Head");
  SceneObject& sky = world.create("Sky");
  sky.transform().setPosition({0, 10, 0});
  auto& look = o.add<MovingLookingEvent>();
  look.lookAtObject = &sky;
  // With the height left out, a point straight above gives a direction of zero length, which has
  // no heading; the rotation must stay exactly the identity.
  look.lockYAngle = true;
  look.onLooking = true;
  stepSeconds(world, 0.5f);
  EXPECT_EQ(o.transform().rotation(), Quat(1, 0, 0, 0));
  sky.transform().setPosition({10, 10, 0});
  // 50 * 0.02 s = 1, the whole turn in one step. The point is also 10 up, so a forward.x of 1
  // shows that the height is left out.
  look.lookSpeed = 50;  // factor 1: at once
  world.step(0.02f);
  EXPECT_NEAR(o.transform().forward().x, 1, 1e-4);
}

TEST_F(EventTest, MoveImageSlidesInThePlaneAndADepthSlowsIt) {
  auto slide = [&](float z) {
    SceneObject& o = world.create("Picture");
    auto& rect = o.add<RectTransform>();
    auto& move = o.add<game::MoveImage>();
    move.destinationPosition = {100, 0, z};
    move.speed = 60;
    move.onMoving = true;
    stepFrames(world, 30, 1.0f / 60);
    return rect.position.x;
  };
  EXPECT_NEAR(slide(0), 30, 0.01f);
  // Without depth, 60 units a second for half a second gives x = 30. Aimed at (100, 0, 100), a
  // step gives x only about 0.71 of its length, so the picture lags; the bound asks for no exact
  // figure.
  EXPECT_LT(slide(100), 29);
  SceneObject& o = world.create("Grower");
  auto& rect = o.add<RectTransform>();
  auto& move = o.add<game::MoveImage>();
  move.size = {140, 100};
  move.scalingSpeed = 30;
  move.onScaling = true;
  stepSeconds(world, 2);
  EXPECT_EQ(rect.size, Vec2(140, 100));
  EXPECT_TRUE(move.onScaling);  // never cleared by the component
}

TEST_F(EventTest, AFadeStepFadesOverItsTimeAndTheNextStepStartsAtOnce) {
  SceneObject& curtain = world.create("Curtain");
  auto& image = curtain.add<Image>();
  event(game::StartConditions::AutoStart, {kind(P::FadeImage,
                                                [&](game::EventSetting& s) {
                                                  s.imageVar = &image;
                                                  s.colorVar = {0, 0, 0, 0};
                                                  s.colorVar2 = {0, 0, 0, 1};
                                                  // The fade goes from clear to opaque black in 2 s,
                                                  // so alpha is 0.5 after 1 s. One frame of 1/60 s is
                                                  // worth about 0.008 of alpha, which the 0.02 below
                                                  // leaves room for.
                                                  s.floatVar3 = 2;
                                                }),
                                           mark(1)});
  stepFrames(world, 1);
  EXPECT_TRUE(marked(1));
  stepSeconds(world, 1);
  EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
  // The test gave the curtain only an Image; running the step put the FadeImage there.
  auto* fade = curtain.get<game::FadeImage>();
  EXPECT_TRUE(fade->fading);
  stepSeconds(world, 1.1f);
  EXPECT_NEAR(image.color.a, 1, 1e-5);
  EXPECT_FALSE(fade->fading);
}

class PromptTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    lion.tag = "Player";
    prompt = &lion.add<game::PlayerActivateEvent>();
    auto& a = event(game::StartConditions::KeyTrigger, {mark(1)});
    shrine = &a.object();
    shrine->tag = "TriggerEvent";
    shrine->transform().setPosition({0, 0, 1.2f});
    shrine->add<BoxCollider>().size = {1, 2, 0.4f};
    world.system<Gui>();
    stepFrames(world, 2);
  }
  void tap(const char* key) {
    // Both calls come before the frame runs, so the press has to count although the key has
    // already been let go.
    world.system<Input>().pressKey(key);
    world.system<Input>().releaseKey(key);
    stepFrames(world, 1);
  }
  // The prompt's labels, the dark copy under the text first.
  std::vector<const GuiDrawItem*> labels() {
    std::vector<const GuiDrawItem*> found;
    for (const GuiDrawItem& item : world.system<Gui>().drawList())
      if (item.text == "[e] Check") found.push_back(&item);
    return found;
  }
  const GuiDrawItem* label() {
    // The last match is the text itself, as the dark copy comes first; null means no prompt was
    // drawn.
    auto found = labels();
    return found.empty() ? nullptr : found.back();
  }

  // Built with the fixture, after the EventTest part that holds world and before SetUp, which
  // already uses it.
  SceneObject& lion = world.create("Lion");
  game::PlayerActivateEvent* prompt = nullptr;
  SceneObject* shrine = nullptr;
};

TEST_F(PromptTest, ThePromptShowsWhileFacingAnEventAndTheKeyStartsIt) {
  // The odd width shows the rounding: (721 - 100) / 2 = 310.5 becomes 310, while 400 - 65 = 335.
  // The dark copy lies 2 further right and down.
  world.system<Gui>().setScreenSize(721, 400);
  stepFrames(world, 1);
  EXPECT_TRUE(prompt->showUi);
  const GuiDrawItem* item = label();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->rect, (GuiRect{310, 335, 100, 50}));
  ASSERT_EQ(labels().size(), 2u);
  EXPECT_EQ(labels()[0]->rect, (GuiRect{312, 337, 100, 50}));
  EXPECT_LT(labels()[0]->style.textColor.r, item->style.textColor.r);
  tap("e");
  EXPECT_TRUE(marked(1));

  lion.transform().setEulerAngles({0, 180, 0});  // facing away
  stepFrames(world, 1);
  EXPECT_FALSE(prompt->showUi);
  EXPECT_FALSE(label());
}

TEST_F(PromptTest, NothingStartsWhileFrozenOrAtTimeScaleZero) {
  // The flag does not belong to this test's world, so it has to be put back by hand before the
  // time scale is tried alone.
  game::GlobalConditionC::freezeAll = true;
  tap("e");
  EXPECT_FALSE(label());
  EXPECT_FALSE(marked(1));
  game::GlobalConditionC::freezeAll = false;
  world.setTimeScale(0);
  tap("return");
  EXPECT_FALSE(marked(1));
  world.setTimeScale(1);
  tap("return");
  EXPECT_TRUE(marked(1));
}

}  // namespace
}  // namespace mh::test
