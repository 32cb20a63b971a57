#pragma once
// AIsetC: an animal that fights back. It finds the nearest lion or ally, chases it, stops at
// striking distance and attacks in a timed sequence whose attack object carries a damage carrier
// of side "Enemy". A hit staggers it, cancels the attack it is winding up and turns it to its
// target; a target that gets too far away ends the chase with a full heal. It tags itself "Enemy",
// so its death counts toward its kind's kill counter.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/physics/character_mover.h"
#include "game/combat/animal_brain.h"

namespace mh {
class Collider;
}

namespace mh::game {

class StatusC;

enum class AIState { Moving = 0, Pausing = 1, Idle = 2, Patrol = 3 };

class AIsetC : public Component {
 public:
  static constexpr float kStagger = 0.2f;     // seconds a hit holds the animal
  static constexpr float kClimbLimit = 4.0f;  // height difference beyond which a calm animal takes no notice
  static constexpr float kAimLevel = 0.3f;    // height difference beyond which the aim is raised

  Handle<SceneObject> mainModel;
  Handle<SceneObject> followTarget;
  float approachDistance = 2.0f;
  float detectRange = 15.0f;
  float lostSight = 100.0f;  // 30 once started
  float speed = 4.0f;
  bool useMecanim = false;
  Handle<Animator> animator;
  ClipRef movingAnimation;
  ClipRef idleAnimation;
  ClipRef attackAnimation;
  ClipRef hurtAnimation;
  bool flinch = false;
  bool stability = false;
  bool freeze = false;
  TemplateRef bulletPrefab;
  Handle<SceneObject> attackPoint;
  float attackCast = 0.8f;
  float attackDelay = 0.9f;
  AIState followState = AIState::Moving;
  float distance = 0;
  int atk = 0;
  int matk = 0;
  Vec3 knock{0};
  bool cancelAttack = false;
  bool attacking = false;
  bool castSkill = false;
  std::vector<Handle<SceneObject>> gos;
  SoundRef attackVoice;
  SoundRef hurtVoice;
  bool aimAtTarget = true;
  float aimUpward = 0.8f;

  void Flinch(Vec3 dir);
  Sequence Attack();
  void CheckDistance();
  // Starts UseSkill with the same arguments.
  void ActivateSkill(TemplateRef skill, float castTime, float delay, std::string anim, float dist, bool atTarget);
  Sequence UseSkill(TemplateRef skill, float castTime, float delay, std::string anim, float dist, bool atTarget);
  void FindClosestEnemy();
  void FindClosest();
  Vec3 GetDestination() const;

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("mainModel", &AIsetC::mainModel).field("followTarget", &AIsetC::followTarget);
    d.field("approachDistance", &AIsetC::approachDistance).field("detectRange", &AIsetC::detectRange);
    d.field("lostSight", &AIsetC::lostSight).field("speed", &AIsetC::speed);
    d.field("useMecanim", &AIsetC::useMecanim).field("animator", &AIsetC::animator);
    d.field("movingAnimation", &AIsetC::movingAnimation).field("idleAnimation", &AIsetC::idleAnimation);
    d.field("attackAnimation", &AIsetC::attackAnimation).field("hurtAnimation", &AIsetC::hurtAnimation);
    d.field("flinch", &AIsetC::flinch).field("stability", &AIsetC::stability).field("freeze", &AIsetC::freeze);
    d.field("bulletPrefab", &AIsetC::bulletPrefab).field("attackPoint", &AIsetC::attackPoint);
    d.field("attackCast", &AIsetC::attackCast).field("attackDelay", &AIsetC::attackDelay);
    d.field("followState", &AIsetC::followState).field("distance", &AIsetC::distance);
    d.field("atk", &AIsetC::atk).field("matk", &AIsetC::matk).field("knock", &AIsetC::knock);
    d.field("cancelAttack", &AIsetC::cancelAttack).field("attacking", &AIsetC::attacking);
    d.field("castSkill", &AIsetC::castSkill).field("gos", &AIsetC::gos);
    d.field("attackVoice", &AIsetC::attackVoice).field("hurtVoice", &AIsetC::hurtVoice);
    d.field("aimAtTarget", &AIsetC::aimAtTarget).field("aimUpward", &AIsetC::aimUpward);
    d.op("Flinch", &AIsetC::Flinch).op("Attack", &AIsetC::Attack).op("CheckDistance", &AIsetC::CheckDistance);
    d.op("FindClosestEnemy", &AIsetC::FindClosestEnemy).op("FindClosest", &AIsetC::FindClosest);
  }

 private:
  BrainRig rig() { return {useMecanim, animator, mainModel, clips_}; }
  ClipCache clips_;
  StatusC* status() const;
  bool hurt() const;
  void goIdle();
  void playIdle();
  void playMoving();
  void aimAt(const SceneObject& target);
  Transform& attackTransform() const;
  // Copies the attack object at the attack point and arms its carrier with this animal's statistics.
  SceneObject* release(const TemplateRef& attack);
  Sequence Stagger();

  Handle<CharacterMover> mover_;
  std::vector<Collider*> nearby_;  // scratch for the target search, kept to avoid allocating each frame
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::AIState, "Moving", "Pausing", "Idle", "Patrol");
