#pragma once
// MyPlayerControll: drives the lion in a level. The joystick walks, backs and turns it, the swipe
// axis turns it in place, the boost toggles a sprint, and jump, two attacks and a howl each run as a
// timed sequence guarded by one flag per action so that they never overlap. Each attack releases one
// damage carrier; the howl summons the companion wolf and locks the magic button for 19 seconds.
//
// Input: the axes "Horizontal", "Vertical" (joystick) and "Mouse X" (swipe), and the buttons
// "Jump", "Fire1" (attack 1), "Fire2" (attack 2), "Boost" and "Howl". The on-screen joystick, swipe
// area and touch buttons feed them, and so do the keyboard and gamepad; the operations below are
// also offered by name for buttons that call them directly.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace mh {
class ClipAnimation;
}

namespace mh::game {

class MyPlayerControll : public Component {
 public:
  static constexpr std::string_view kJumpButton = "Jump";
  static constexpr std::string_view kAttack1Button = "Fire1";
  static constexpr std::string_view kAttack2Button = "Fire2";
  static constexpr std::string_view kBoostButton = "Boost";
  static constexpr std::string_view kHowlButton = "Howl";

  static constexpr float kDeadZone = 0.3f;
  static constexpr float kBackSpeed = 2.0f;      // units per second, whatever the boost
  static constexpr float kSideSpeed = 1.0f;      // units per second
  static constexpr float kRunTurnRate = 65.0f;   // degrees per second, joystick, boosting
  static constexpr float kWalkTurnRate = 85.0f;  // degrees per second, joystick, otherwise
  static constexpr float kSwipeRightRate = 80.0f;
  static constexpr float kSwipeLeftRate = 100.0f;
  static constexpr float kJumpGlide = 5.0f;  // forward units per second while rising
  static constexpr float kJumpClipSpeed = 0.8f;
  static constexpr float kReleaseDelay = 0.6f;     // press to carrier
  static constexpr float kAttack1Recovery = 0.5f;  // after the clip, before the next action
  static constexpr float kWolfDelay = 0.1f;        // after the howl clip
  static constexpr float kMagicTime = 20.0f;

  static inline Handle<MyPlayerControll> ins;

  // ---- Configured ----
  float RunSpeed = 8.0f;
  float WalkSpeed = 4.0f;
  Handle<SceneObject> mainModel;
  ClipRef Attack2;
  float AdditionJumpWait = 0.0f;
  float JumpHeight = 4.0f;
  TemplateRef melee;
  Handle<SceneObject> AttackPoint;
  int str = 0;
  int matk = 0;
  TemplateRef MagicWolf;
  Handle<SceneObject> WolfGenPos;
  TemplateRef WolfGenParticales;
  Handle<Text> _txtTotalMagic;
  Handle<SceneObject> MagicButton;

  // ---- Run time ----
  float moveHorizontal = 0;
  float moveVertical = 0;
  float SpeedPlayer = 0;
  float PlayerRotation = 0;
  ClipRef idle, Walk, Run, WalkBack, JumpAnim, Attack1, Howling;
  ClipRef CurrentAnim;
  bool isSpeedUp = false;
  bool IsJumping = false;
  bool isAttacking1 = false;
  bool isAttacking2 = false;
  bool isHowling = false;
  bool isStartTimeMagic = false;
  float TotalMagicTime = 0;

  void BoostUp();
  void Jumping();
  void Attack1Func();
  void Attack2Func();
  void BtnHowling();
  void SetAnimationSpeed();
  void FixAnim();
  void MagicButtonDeActive(bool yes);

  Sequence Wait_JumpGravity();
  Sequence AttackCoRoutine();
  Sequence Attack2CoRoutine();
  Sequence Wait_Bullet();
  Sequence Wait_Howl();

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("RunSpeed", &MyPlayerControll::RunSpeed).field("WalkSpeed", &MyPlayerControll::WalkSpeed);
    d.field("mainModel", &MyPlayerControll::mainModel).field("Attack2", &MyPlayerControll::Attack2);
    d.field("AdditionJumpWait", &MyPlayerControll::AdditionJumpWait);
    d.field("JumpHeight", &MyPlayerControll::JumpHeight).field("melee", &MyPlayerControll::melee);
    d.field("AttackPoint", &MyPlayerControll::AttackPoint).field("str", &MyPlayerControll::str);
    d.field("matk", &MyPlayerControll::matk).field("MagicWolf", &MyPlayerControll::MagicWolf);
    d.field("WolfGenPos", &MyPlayerControll::WolfGenPos);
    d.field("WolfGenParticales", &MyPlayerControll::WolfGenParticales);
    d.field("_txtTotalMagic", &MyPlayerControll::_txtTotalMagic);
    d.field("MagicButton", &MyPlayerControll::MagicButton);
    d.field("SpeedPlayer", &MyPlayerControll::SpeedPlayer);
    d.field("PlayerRotation", &MyPlayerControll::PlayerRotation);
    d.field("isSpeedUp", &MyPlayerControll::isSpeedUp).field("IsJumping", &MyPlayerControll::IsJumping);
    d.field("isAttacking1", &MyPlayerControll::isAttacking1);
    d.field("isAttacking2", &MyPlayerControll::isAttacking2).field("isHowling", &MyPlayerControll::isHowling);
    d.field("isStartTimeMagic", &MyPlayerControll::isStartTimeMagic);
    d.field("TotalMagicTime", &MyPlayerControll::TotalMagicTime);
    d.op("BoostUp", &MyPlayerControll::BoostUp).op("Jumping", &MyPlayerControll::Jumping);
    d.op("Attack1Func", &MyPlayerControll::Attack1Func).op("Attack2Func", &MyPlayerControll::Attack2Func);
    d.op("BtnHowling", &MyPlayerControll::BtnHowling);
    d.op("SetAnimationSpeed", &MyPlayerControll::SetAnimationSpeed).op("FixAnim", &MyPlayerControll::FixAnim);
    d.op("MagicButtonDeActive", &MyPlayerControll::MagicButtonDeActive);
  }

 private:
  bool busy() const { return IsJumping || isAttacking1 || isAttacking2 || isHowling; }
  bool listening() const;
  void readButtons();
  void countDownMagic();
  void move(float dt);
  void swipeTurn(float dt);
  ClipAnimation* animation() const;
  void crossFade(const ClipRef& clip);
  float clipLength(const ClipRef& clip) const;
  // A copy of `what` at `where`; null when either is missing.
  SceneObject* spawnAt(const TemplateRef& what, const Handle<SceneObject>& where, const char* whereName);
};

}  // namespace mh::game
