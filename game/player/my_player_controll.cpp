/*
 * Drives the lion in one pass per frame: buttons start actions, the axes are sampled, the magic
 * countdown ticks, then the lion moves and turns. Jump, attacks and howl run as timed sequences
 * beside that pass; each raises its own flag, and busy() refuses a new action while one is up. The
 * locomotion clips are copied from the model's MyAnimations at creation, before the first frame
 * reads them.
 */
#include "game/player/my_player_controll.h"

#include <cmath>
#include <string>

#include "engine/anim/clip_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_button.h"
#include "game/combat/bullet_status.h"
#include "game/events/global_condition.h"
#include "game/level-play/game_cntroller.h"
#include "game/player/my_animations.h"

namespace mh::game {

// ins is claimed before the clip lookup, so the lion can be reached through it even when its model
// has no clips. Attack2 is not copied because it is configured on this component.
void MyPlayerControll::onCreated() {
  if (!ins) ins = this;

  const SceneObject* model = mainModel.get();
  const MyAnimations* clips = model ? model->get<MyAnimations>() : nullptr;
  if (!clips) {
    Log::line("MyPlayerControll on " + object().path() + ": mainModel carries no MyAnimations");
    return;
  }
  idle = clips->idle;
  Walk = clips->Walk;
  Run = clips->Run;
  WalkBack = clips->WalkBack;
  Attack1 = clips->Attack1;
  JumpAnim = clips->JumpAnim;
  Howling = clips->Howling;
}

void MyPlayerControll::onFirstFrame() {
  CurrentAnim = Walk;
  if (ClipAnimation* anim = animation())
    if (AnimationState* jump = anim->state(JumpAnim.name)) jump->speed = kJumpClipSpeed;
}

void MyPlayerControll::onFrame() {
  const float dt = world().time().deltaTime;
  const bool on = listening();
  const Input& in = world().system<Input>();

  if (on) readButtons();
  // A lion that is not listening gets zero axes rather than an early return, so a running
  // countdown or jump still goes on.
  moveHorizontal = on ? in.axis("Horizontal") : 0.0f;
  moveVertical = on ? in.axis("Vertical") : 0.0f;
  countDownMagic();
  // Uses the speed and turn rate that SetAnimationSpeed left on the previous frame, so a boost
  // toggled above shows in the movement one frame later.
  move(dt);
  SetAnimationSpeed();
  if (IsJumping) {
    // JumpHeight acts as a speed here: 4 lifts the lion 2 units over a rise of 0.5 seconds, while
    // the glide adds 2.5 units forward.
    transform().translate(Vec3(0, JumpHeight, 0) * dt);
    transform().translate(Vec3(0, 0, kJumpGlide) * dt);
  }
  if (on) swipeTurn(dt);
}

// The keyboard and gamepad drive the same axes and buttons as the on-screen controls, so when the
// level switches those controls off (success, failure, pause) the lion stops listening to all of
// them alike.
bool MyPlayerControll::listening() const {
  // A scripted event that freezes the game holds the lion still; its keys go to the event.
  if (GlobalConditionC::freezeAll) return false;
  const GameCntroller* level = GameCntroller::ins.get();
  const Canvas* controls = level ? level->Uic.get() : nullptr;
  return !controls || controls->isActiveAndEnabled();
}

// Order matters when several buttons go down in one frame: a jump raises its flag first, and the
// attacks and howl tried after it are refused by busy().
void MyPlayerControll::readButtons() {
  const Input& in = world().system<Input>();
  if (in.buttonDown(kBoostButton)) BoostUp();
  if (in.buttonDown(kJumpButton)) Jumping();
  if (in.buttonDown(kAttack1Button)) Attack1Func();
  if (in.buttonDown(kAttack2Button)) Attack2Func();
  // The countdown locks the on-screen magic button; a key or pad press honours the same lock.
  if (in.buttonDown(kHowlButton) && !isStartTimeMagic) BtnHowling();
}

void MyPlayerControll::countDownMagic() {
  if (!isStartTimeMagic) return;
  MagicButtonDeActive(false);
  TotalMagicTime -= world().time().deltaTime;
  if (Text* label = _txtTotalMagic.get()) label->text = std::to_string(int(std::floor(TotalMagicTime)));
  // Ending at 1 rather than 0 makes the lock last 19 of the 20 seconds: the label runs from 19
  // down to 1 and is then cleared.
  if (TotalMagicTime <= 1.0f) {
    isStartTimeMagic = false;
    MagicButtonDeActive(true);
    if (Text* label = _txtTotalMagic.get()) label->text.clear();
  }
}

void MyPlayerControll::move(float dt) {
  if (!isAttacking1 && !isAttacking2 && !isHowling) {
    Transform& t = transform();
    if (moveVertical > kDeadZone) {
      t.translate(Vec3(0, 0, SpeedPlayer * dt));
      FixAnim();
    }
    if (moveVertical < -kDeadZone) {
      t.translate(Vec3(0, 0, -kBackSpeed * dt));
      crossFade(WalkBack);
    }
    if (moveHorizontal > kDeadZone) {
      t.translate(Vec3(kSideSpeed * dt, 0, 0));
      t.rotate(Vec3(0, PlayerRotation * dt, 0));
      FixAnim();
    }
    if (moveHorizontal < -kDeadZone) {
      t.translate(Vec3(-kSideSpeed * dt, 0, 0));
      t.rotate(Vec3(0, -PlayerRotation * dt, 0));
      FixAnim();
    }
  }
  // Only axes at exactly zero bring idle back; a reading such as 0.2 lies inside the dead zone and
  // neither moves the lion nor changes its clip.
  if (moveHorizontal == 0 && moveVertical == 0 && !busy()) crossFade(idle);
}

// Only the sign of the swipe counts, not its size: with a 0.02 second frame and a sensitivity of
// 1.5, a right swipe turns 80 * 0.03 = 2.4 degrees.
void MyPlayerControll::swipeTurn(float dt) {
  const Input& in = world().system<Input>();
  const float swipe = in.axis("Mouse X");
  dt *= std::fabs(in.axisScale("Mouse X"));  // the player's look sensitivity turns faster or slower
  const bool walkAllowed = !isAttacking1 && !isAttacking2 && !isHowling && !isSpeedUp;
  if (swipe > 0) {
    transform().rotate(Vec3(0, kSwipeRightRate * dt, 0));
    if (walkAllowed) crossFade(Walk);
  }
  if (swipe < 0) {
    transform().rotate(Vec3(0, -kSwipeLeftRate * dt, 0));
    if (walkAllowed) crossFade(Walk);
  }
}

void MyPlayerControll::SetAnimationSpeed() {
  if (isSpeedUp) {
    CurrentAnim = Run;
    PlayerRotation = kRunTurnRate;
    SpeedPlayer = RunSpeed;
  } else {
    CurrentAnim = Walk;
    PlayerRotation = kWalkTurnRate;
    SpeedPlayer = WalkSpeed;
  }
}

void MyPlayerControll::FixAnim() {
  if (!busy()) crossFade(CurrentAnim);
}

// Passing true makes the button usable and false locks it, on whichever of the three components it
// carries.
void MyPlayerControll::MagicButtonDeActive(bool yes) {
  SceneObject* button = MagicButton.get();
  if (!button) return;
  if (auto* b = button->get<Button>()) b->interactable = yes;
  if (auto* b = button->get<TouchButton>()) b->interactable = yes;
  if (auto* image = button->get<Image>()) image->hitTest = yes;
}

void MyPlayerControll::BoostUp() { isSpeedUp = !isSpeedUp; }

void MyPlayerControll::Jumping() {
  if (busy()) return;
  Wait_JumpGravity();
}

void MyPlayerControll::Attack1Func() {
  if (busy()) return;
  AttackCoRoutine();
}

void MyPlayerControll::Attack2Func() {
  if (busy()) return;
  Attack2CoRoutine();
}

void MyPlayerControll::BtnHowling() {
  if (busy()) return;
  Wait_Howl();
}

Sequence MyPlayerControll::Wait_JumpGravity() {
  IsJumping = true;
  crossFade(JumpAnim);
  if (auto* body = object().get<Rigidbody>()) body->useGravity = false;
  // The clip's nominal length, although it plays slower: the rise ends before the clip does.
  co_await seconds(clipLength(JumpAnim) + AdditionJumpWait);
  if (auto* body = object().get<Rigidbody>()) body->useGravity = true;
  IsJumping = false;
}

// With a 1 second clip the carrier is due at 0.6 seconds and the next action is accepted at 1.5,
// since Wait_Bullet runs beside this wait instead of adding to it.
Sequence MyPlayerControll::AttackCoRoutine() {
  isAttacking1 = true;
  crossFade(Attack1);
  Wait_Bullet();
  co_await seconds(clipLength(Attack1) + kAttack1Recovery);
  isAttacking1 = false;
}

Sequence MyPlayerControll::Attack2CoRoutine() {
  isAttacking2 = true;
  crossFade(Attack2);
  Wait_Bullet();
  co_await seconds(clipLength(Attack2));
  isAttacking2 = false;
}

Sequence MyPlayerControll::Wait_Bullet() {
  co_await seconds(kReleaseDelay);
  SceneObject* carrier = spawnAt(melee, AttackPoint, "AttackPoint");
  if (!carrier) co_return;
  if (auto* bullet = carrier->get<BulletStatusC>())
    bullet->Setting(str, matk, "Player", &object());
  else
    Log::line("MyPlayerControll on " + object().path() + ": melee \"" + melee.path + "\" carries no BulletStatusC");
}

// With a 2 second clip the wolf is due at 2.1 seconds; isHowling bars a second howl until then,
// and the countdown takes over from there.
Sequence MyPlayerControll::Wait_Howl() {
  isHowling = true;
  crossFade(Howling);
  spawnAt(WolfGenParticales, WolfGenPos, "WolfGenPos");
  co_await seconds(clipLength(Howling) + kWolfDelay);
  spawnAt(MagicWolf, WolfGenPos, "WolfGenPos");
  isStartTimeMagic = true;
  TotalMagicTime = kMagicTime;
  isHowling = false;
}

ClipAnimation* MyPlayerControll::animation() const {
  SceneObject* model = mainModel.get();
  return model ? model->get<ClipAnimation>() : nullptr;
}

void MyPlayerControll::crossFade(const ClipRef& clip) {
  if (ClipAnimation* anim = animation()) anim->crossFade(clip.name);
}

// An unknown clip counts as 0 seconds, so a sequence waiting on it still finishes and drops its
// flag.
float MyPlayerControll::clipLength(const ClipRef& clip) const {
  ClipAnimation* anim = animation();
  const AnimationState* state = anim ? anim->state(clip.name) : nullptr;
  return state ? state->length() : 0.0f;
}

SceneObject* MyPlayerControll::spawnAt(const TemplateRef& what, const Handle<SceneObject>& where,
                                       const char* whereName) {
  // An empty template means nothing is configured and passes silently, while a missing place is
  // logged.
  if (what.empty()) return nullptr;
  const SceneObject* point = where.get();
  if (!point) {
    Log::line("MyPlayerControll on " + object().path() + ": no " + whereName + " to place \"" + what.path + "\" at");
    return nullptr;
  }
  return world().instantiate(what, point->transform().position(), point->transform().rotation());
}

}  // namespace mh::game
