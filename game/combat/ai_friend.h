#pragma once
// AIfriendC: a companion fighting on the lion's side (the wolf the howl summons, a pet). It
// follows its master, hunts the nearest animal tagged "Enemy" and strikes it in timed combos whose
// attack objects carry damage carriers of side "Player", staggers when hit, and goes back to its
// master when it strays too far. It tags itself "Ally" and dies when its master goes.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/physics/character_mover.h"
#include "game/combat/animal_brain.h"

namespace mh::game {

class StatusC;

enum class AIStatef { Moving = 0, Pausing = 1, Escape = 2, Idle = 3, FollowMaster = 4 };
enum class AIatkType { Immobile = 0, MeleeDash = 1 };

class AIfriendC : public Component {
 public:
  static constexpr float kLeashMargin = 5.0f;    // beyond detectRange + this from the master it turns back
  static constexpr float kPausingLeash = 12.0f;  // the same while striking
  static constexpr float kNearMaster = 3.0f;
  static constexpr float kClimbLimit = 4.0f;  // height difference beyond which it takes no notice
  static constexpr float kLunge = 0.2f;       // seconds of a lunge and of a stagger
  static constexpr float kLungeSpeed = 5.0f;  // units per second, forward when lunging, back when staggering

  Handle<SceneObject> master;
  Handle<SceneObject> mainModel;
  bool useMecanim = false;
  Handle<Animator> animator;
  Handle<SceneObject> followTarget;
  float approachDistance = 3.0f;
  float detectRange = 15.0f;
  float lostSight = 100.0f;
  float speed = 4.0f;
  ClipRef movingAnimation;
  ClipRef idleAnimation;
  std::vector<ClipRef> attackAnimation{ClipRef{}};  // one per hit of a combo
  ClipRef hurtAnimation;
  bool flinch = false;
  bool stability = false;
  bool freeze = false;
  TemplateRef attackPrefab;
  Handle<SceneObject> attackPoint;
  float attackCast = 0.5f;
  float attackDelay = 1.0f;
  int continueAttack = 1;  // hits per combo
  float continueAttackDelay = 0.8f;
  AIStatef followState = AIStatef::Moving;
  float distance = 0;
  float masterDistance = 0;
  int atk = 0;
  int mag = 0;
  bool cancelAttack = false;
  bool meleefwd = false;
  AIatkType attackType = AIatkType::Immobile;
  std::vector<SoundRef> attackVoice{SoundRef{}, SoundRef{}, SoundRef{}};  // one per hit of a combo
  SoundRef hurtVoice;
  Handle<SceneObject> castEffect;

  void Flinch(Vec3 dir);
  Sequence Attack();
  void CheckDistance();
  Sequence MeleeDash();
  Sequence KnockBack();
  void FindClosest();
  Vec3 GetDestination() const;
  Vec3 GetMasterPosition() const;

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("master", &AIfriendC::master).field("mainModel", &AIfriendC::mainModel);
    d.field("useMecanim", &AIfriendC::useMecanim).field("animator", &AIfriendC::animator);
    d.field("followTarget", &AIfriendC::followTarget).field("approachDistance", &AIfriendC::approachDistance);
    d.field("detectRange", &AIfriendC::detectRange).field("lostSight", &AIfriendC::lostSight);
    d.field("speed", &AIfriendC::speed).field("movingAnimation", &AIfriendC::movingAnimation);
    d.field("idleAnimation", &AIfriendC::idleAnimation).field("attackAnimation", &AIfriendC::attackAnimation);
    d.field("hurtAnimation", &AIfriendC::hurtAnimation).field("flinch", &AIfriendC::flinch);
    d.field("stability", &AIfriendC::stability).field("freeze", &AIfriendC::freeze);
    d.field("attackPrefab", &AIfriendC::attackPrefab).field("attackPoint", &AIfriendC::attackPoint);
    d.field("attackCast", &AIfriendC::attackCast).field("attackDelay", &AIfriendC::attackDelay);
    d.field("continueAttack", &AIfriendC::continueAttack);
    d.field("continueAttackDelay", &AIfriendC::continueAttackDelay).field("followState", &AIfriendC::followState);
    d.field("distance", &AIfriendC::distance).field("masterDistance", &AIfriendC::masterDistance);
    d.field("atk", &AIfriendC::atk).field("mag", &AIfriendC::mag).field("cancelAttack", &AIfriendC::cancelAttack);
    d.field("meleefwd", &AIfriendC::meleefwd).field("attackType", &AIfriendC::attackType);
    d.field("attackVoice", &AIfriendC::attackVoice).field("hurtVoice", &AIfriendC::hurtVoice);
    d.field("castEffect", &AIfriendC::castEffect);
    d.op("Flinch", &AIfriendC::Flinch).op("Attack", &AIfriendC::Attack).op("CheckDistance", &AIfriendC::CheckDistance);
    d.op("MeleeDash", &AIfriendC::MeleeDash).op("KnockBack", &AIfriendC::KnockBack);
    d.op("FindClosest", &AIfriendC::FindClosest);
  }

 private:
  BrainRig rig() { return {useMecanim, animator, mainModel, clips_}; }
  ClipCache clips_;
  StatusC* status() const;
  void run();
  void idlePose();
  // Moves forward at `speed` for this frame, then turns to face `towards` on the ground plane.
  void advanceTowards(Vec3 towards);
  float distanceToMaster() const;
  void moving(SceneObject& target);
  void pausing(SceneObject& target);
  void idle(SceneObject* target);
  void followMaster();

  Handle<CharacterMover> mover_;
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::AIStatef, "Moving", "Pausing", "Escape", "Idle", "FollowMaster");
MH_ENUM_NAMES(mh::game::AIatkType, "Immobile", "MeleeDash");
