/*
 * Plays the lion through LionFixture: tests set the stick, tap buttons or call the controller's
 * methods, run frames, then check position, heading, clip and flags. Actions are timed in whole
 * frames, so many tests stop one frame before a deadline, check that nothing has happened yet, and
 * run the last frame. Jump, the two attacks and the howl share one rule: while one runs, the
 * others are refused. Randomly rolled damage is checked as a range.
 */
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_button.h"
#include "game/combat/bullet_status.h"
#include "game/level-play/game_cntroller.h"
#include "tests/player/lion_fixture.h"

namespace mh::test {
namespace {

using game::MyPlayerControll;
using ControllerTest = LionFixture;

// Rounds to the nearest frame, because a float quotient can fall just under a whole number and
// cutting it off would lose a frame.
int framesFor(float seconds) { return int(std::lround(seconds / LionFixture::kDt)); }

TEST_F(ControllerTest, StickInsideTheDeadZoneNeitherMovesNorTurnsNorLeavesTheClip) {
  buildLion();
  // Walking first makes a change of clip visible: inside the dead zone the lion stops but keeps
  // "Walk", and only a stick at exactly zero brings back "idle".
  stick(0, 1);
  frames(20);
  ASSERT_EQ(clip(), "Walk");
  // The last pair sits on the edge, so 0.3 itself still counts as inside the dead zone on both
  // axes.
  for (Vec2 s : {Vec2(0.2f, 0), Vec2(-0.29f, 0), Vec2(0, 0.25f), Vec2(0, -0.29f), Vec2(0.3f, -0.3f)}) {
    SCOPED_TRACE(testing::Message() << "stick " << s.x << ", " << s.y);
    const Vec3 at = lion->transform().position();
    const float heading = yaw();
    stick(s.x, s.y);
    frames(20);
    EXPECT_EQ(lion->transform().position(), at);
    EXPECT_FLOAT_EQ(yaw(), heading);
    EXPECT_EQ(clip(), "Walk");
  }
  stick(0, 0);
  frames(10);
  EXPECT_EQ(clip(), "idle");
}

// The rates are units per second for the forward case and degrees per second for the turning ones,
// before and after the boost.
struct BoostCase {
  const char* name;
  Vec2 stick;
  bool turning;  // measure the heading, else the forward distance
  float walkRate, runRate;
};
void PrintTo(const BoostCase& c, std::ostream* os) { *os << c.name; }

class BoostTest : public LionFixture, public testing::WithParamInterface<BoostCase> {
 protected:
  // Forward units or degrees per second over the next frame.
  float rateOverOneFrame() {
    const bool turning = GetParam().turning;
    const float before = turning ? yaw() : lion->transform().position().z;
    frames(1);
    const float after = turning ? yaw() : lion->transform().position().z;
    return (after - before) / kDt;
  }
};

TEST_P(BoostTest, SwitchesOnTheFrameAfterTheToggle) {
  const BoostCase& c = GetParam();
  buildLion();
  stick(c.stick.x, c.stick.y);
  frames(2);
  EXPECT_NEAR(rateOverOneFrame(), c.walkRate, 1e-3);
  tap(MyPlayerControll::kBoostButton);
  EXPECT_NEAR(rateOverOneFrame(), c.walkRate, 1e-3);  // the toggle's own frame still walks
  EXPECT_TRUE(controller->isSpeedUp);
  EXPECT_NEAR(rateOverOneFrame(), c.runRate, 1e-3);
  // Calling the method between frames behaves like the button: the next frame still runs at the
  // old rate and the one after it at the new.
  controller->BoostUp();
  EXPECT_NEAR(rateOverOneFrame(), c.runRate, 1e-3);
  EXPECT_NEAR(rateOverOneFrame(), c.walkRate, 1e-3);
}

// The boost doubles the forward speed from 4 to 8 but slows turning from 85 to 65 degrees per
// second, in both directions.
INSTANTIATE_TEST_SUITE_P(Player, BoostTest,
                         testing::Values(BoostCase{"forward", {0, 1}, false, 4, 8},
                                         BoostCase{"turn", {1, 0}, true, 85, 65},
                                         BoostCase{"turnLeft", {-1, 0}, true, -85, -65}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, RunningForwardPlaysTheRunClipAndBackingIsTwoUnitsPerSecondWhateverTheBoost) {
  buildLion();
  controller->BoostUp();
  stick(0, 1);
  frames(10);
  EXPECT_EQ(clip(), "Run");
  stick(0, -1);
  for (bool boost : {true, false}) {
    SCOPED_TRACE(boost ? "boost on" : "boost off");
    ASSERT_EQ(controller->isSpeedUp, boost);
    // The boost takes effect one frame late, so this frame is left out of the measured distance.
    frames(1);
    const float z = lion->transform().position().z;
    frames(20);
    EXPECT_NEAR(lion->transform().position().z - z, -2.0f, 1e-4);
    EXPECT_EQ(clip(), "WalkBack");
    // Switches the boost off for the second pass; the assertion at the top of the loop relies on
    // it.
    controller->BoostUp();
  }
}

TEST_F(ControllerTest, JumpRisesAndGlidesWithGravityOffForTheClipPlusTheExtraWaitWhileTheStickStillMoves) {
  buildLion();
  stick(0, 1);
  frames(2);
  auto* body = lion->get<Rigidbody>();
  controller->Jumping();
  EXPECT_TRUE(controller->IsJumping);
  EXPECT_FALSE(body->useGravity);
  EXPECT_FLOAT_EQ(anim->state("JumpAnim")->speed, 0.8f);
  const Vec3 start = lion->transform().position();
  frames(1);
  const Vec3 step = lion->transform().position() - start;
  EXPECT_NEAR(step.y, 3 * kDt, 1e-5);        // JumpHeight
  EXPECT_NEAR(step.z, (4 + 5) * kDt, 1e-5);  // walking, plus the glide
  frames(10);
  EXPECT_EQ(clip(), "JumpAnim");  // moving forward does not take the clip over
  // Eleven frames have passed since the jump began and one is held back, hence 12: this ends
  // exactly one frame before the landing.
  frames(framesFor(kJumpClip + 0.5f) - 12);
  EXPECT_TRUE(controller->IsJumping);
  frames(1);
  EXPECT_FALSE(controller->IsJumping);
  EXPECT_TRUE(body->useGravity);
}

// The four actions, started as their buttons start them, and the flag each keeps while it runs.
struct Action {
  const char* name;
  // Plain function pointers are enough because the lambdas below capture nothing; the controller
  // is passed in.
  void (*start)(MyPlayerControll&);
  bool (*running)(const MyPlayerControll&);
};
const Action kJump{"jump", [](MyPlayerControll& c) { c.Jumping(); },
                   [](const MyPlayerControll& c) { return c.IsJumping; }};
const Action kAttack1{"attack 1", [](MyPlayerControll& c) { c.Attack1Func(); },
                      [](const MyPlayerControll& c) { return c.isAttacking1; }};
const Action kAttack2{"attack 2", [](MyPlayerControll& c) { c.Attack2Func(); },
                      [](const MyPlayerControll& c) { return c.isAttacking2; }};
const Action kHowl{"howl", [](MyPlayerControll& c) { c.BtnHowling(); },
                   [](const MyPlayerControll& c) { return c.isHowling; }};

TEST_F(ControllerTest, EachActionRefusesEveryOtherWhileItRuns) {
  // The howl is last because it is followed by a long lock on howling. Placed earlier, a howl
  // refused in a later round could be due to that lock instead of the running action.
  const Action actions[] = {kJump, kAttack1, kAttack2, kHowl};
  buildLion();
  frames(1);
  for (const Action& first : actions) {
    SCOPED_TRACE(first.name);
    first.start(*controller);
    ASSERT_TRUE(first.running(*controller));
    frames(5);
    for (const Action& other : actions) {
      // Compares addresses, which works because both loops refer to elements of the same array.
      if (&other == &first) continue;
      other.start(*controller);
      EXPECT_FALSE(other.running(*controller)) << other.name << " started";
    }
    // Long enough for the action to finish, so the next round starts with a free lion.
    seconds(3);
    EXPECT_FALSE(first.running(*controller));
  }
}

TEST_F(ControllerTest, AttacksHoldTheLionStillButNotTheBoost) {
  buildLion();
  frames(1);
  controller->Attack1Func();
  stick(0, 1);
  const Vec3 at = lion->transform().position();
  frames(10);
  EXPECT_EQ(lion->transform().position(), at);
  EXPECT_EQ(clip(), "Attack1");
  controller->BoostUp();
  EXPECT_TRUE(controller->isSpeedUp);
}

struct AttackCase {
  Action attack;
  float busyFor;  // seconds from the press until the next action is accepted
};

TEST_F(ControllerTest, EachAttackReleasesOneRolledCarrierAfterSixTenthsAndFreesTheLionAfterItsClip) {
  // The first attack keeps the lion busy for half a second beyond its clip, the second for its
  // clip alone.
  const AttackCase cases[] = {{kAttack1, kAttack1Clip + 0.5f}, {kAttack2, kAttack2Clip}};
  buildLion();
  frames(1);
  int released = 0;
  for (const AttackCase& c : cases) {
    SCOPED_TRACE(c.attack.name);
    c.attack.start(*controller);
    // Stops one frame before 0.6 s, so the count must not have risen yet; the next frame releases
    // the carrier.
    frames(framesFor(0.6f) - 1);
    EXPECT_EQ(copies("Melee"), released);
    frames(1);
    ASSERT_EQ(copies("Melee"), ++released);

    SceneObject* carrier = nullptr;
    // Carriers of earlier attacks are still in the world, so the search goes on to the last match
    // instead of stopping at the first.
    for (auto& o : world.objects())
      if (o->name == "Melee") carrier = o.get();
    EXPECT_EQ(carrier->transform().position(), world.find("Lion/AttackPoint")->transform().position());
    auto* bullet = carrier->get<game::BulletStatusC>();
    EXPECT_EQ(bullet->shooter.get(), lion);
    EXPECT_EQ(bullet->shooterTag, "Player");
    // damage 10..19 plus str 30, times 85..114 percent
    EXPECT_GE(bullet->totalDamage, 34);
    // The lowest roll is 40 * 0.85 = 34; the highest is 49 * 1.14 = 55.86, which is cut to 55.
    EXPECT_LE(bullet->totalDamage, 55);

    frames(framesFor(c.busyFor - 0.6f) - 1);
    // A jump serves as the probe: refused one frame before the attack ends, accepted right after.
    controller->Jumping();
    EXPECT_FALSE(controller->IsJumping);
    frames(1);
    EXPECT_FALSE(c.attack.running(*controller));
    controller->Jumping();
    EXPECT_TRUE(controller->IsJumping);
    // Lets the probing jump run out before the next attack, and gives a wrong second carrier time
    // to show up.
    seconds(2);
    EXPECT_EQ(copies("Melee"), released);  // one carrier per attack
  }
}

TEST_F(ControllerTest, HowlSummonsTheWolfAfterItsClipAndLocksTheMagicButtonForNineteenSeconds) {
  buildLion();
  frames(1);
  auto* button = magicButton->get<TouchButton>();
  auto* picture = magicButton->get<Image>();
  tap(MyPlayerControll::kHowlButton);
  frames(1);
  ASSERT_TRUE(controller->isHowling);
  EXPECT_EQ(copies("HowlEffect"), 1);
  EXPECT_EQ(world.find("HowlEffect")->transform().position(), Vec3(3, 0, 0));

  frames(framesFor(kHowlClip + 0.1f) - 1);
  EXPECT_EQ(copies("Wolf"), 0);
  frames(1);
  ASSERT_EQ(copies("Wolf"), 1);
  EXPECT_EQ(world.find("Wolf")->transform().position(), Vec3(3, 0, 0));
  EXPECT_FALSE(controller->isHowling);
  EXPECT_TRUE(button->interactable);

  // The lock starts on the frame after the wolf appears; on the wolf's own frame the button could
  // still be pressed.
  frames(1);
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(picture->hitTest);
  EXPECT_EQ(magicLabel->text, "19");
  tap(MyPlayerControll::kHowlButton);  // the keyboard's howl honours the lock too
  frames(1);
  EXPECT_FALSE(controller->isHowling);

  frames(framesFor(18.8f));
  EXPECT_FALSE(button->interactable);
  // The label rounds the remaining time up, so it still shows 1 with only a fraction of a second
  // left.
  EXPECT_EQ(magicLabel->text, "1");
  frames(framesFor(0.3f));
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(picture->hitTest);
  EXPECT_EQ(magicLabel->text, "");
  EXPECT_FALSE(controller->isStartTimeMagic);
  tap(MyPlayerControll::kHowlButton);
  frames(1);
  EXPECT_TRUE(controller->isHowling);
}

// One row of the swipe table: the mouse movement fed in on each frame, the boost state, and the
// turn rate and clip expected from it.
struct SwipeCase {
  float mouseX;
  bool boost;
  float degreesPerSecond;
  const char* clip;
};

TEST_F(ControllerTest, SwipeTurnsEightyRightAndHundredLeftAndWalksUnlessBoosting) {
  // The sign picks the rate and the size does not matter: 0.5 turns at 80 just like 1. With the
  // boost on, the lion turns without walking.
  const SwipeCase cases[] = {{1, false, 80, "Walk"}, {-1, false, -100, "Walk"}, {0.5f, true, 80, "idle"}};
  buildLion();
  frames(1);
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Mouse X " << c.mouseX << (c.boost ? " boosting" : ""));
    if (controller->isSpeedUp != c.boost) controller->BoostUp();
    float turned = 0;
    for (int i = 0; i < 10; ++i) {
      // Added again for each frame, since an axis delta lasts for one frame only.
      input.addAxisDelta("Mouse X", c.mouseX);
      const float before = yaw();
      frames(1);
      turned += yaw() - before;
    }
    EXPECT_NEAR(turned / (10 * kDt), c.degreesPerSecond, 1e-2);
    EXPECT_EQ(clip(), c.clip);
  }
}

TEST_F(ControllerTest, LionStopsListeningWhileTheLevelHasItsControlsOff) {
  buildLion();
  SceneObject& level = world.create("GameController");
  auto& controls = world.create("Controls").add<Canvas>();
  level.add<game::GameCntroller>().Uic = &controls;
  frames(1);
  game::GameCntroller::ins->Pause();
  stick(0, 1);
  tap(MyPlayerControll::kJumpButton);
  frames(5);
  // Exact equality: with the controls off, not even one frame of the held stick may get through.
  EXPECT_EQ(lion->transform().position(), Vec3(0));
  EXPECT_FALSE(controller->IsJumping);
  game::GameCntroller::ins->Resume();
  // The stick has been held since the pause, so the lion moves off again without new input.
  frames(2);
  EXPECT_GT(lion->transform().position().z, 0);
}

}  // namespace
}  // namespace mh::test
