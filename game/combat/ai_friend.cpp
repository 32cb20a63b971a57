/*
 * Runs a companion as a state machine stepped once per frame, beside timed sequences that outlast
 * a frame. onFrame passes its gates in a fixed order (master gone, lunge, freeze, stagger) before
 * it picks a target and runs the current state. Closing in on a target starts Attack, which holds
 * freeze through the combo and then hands over to CheckDistance, which strikes again, resumes the
 * chase or turns back to the master. The two sides talk through the flags freeze, flinch, meleefwd
 * and cancelAttack. onFirstFrame must come first, since it fills the mover, the attack point and
 * the statistics.
 */
#include "game/combat/ai_friend.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/combat/animal_brain.h"
#include "game/combat/bullet_status.h"
#include "game/combat/creature_helpers.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"

namespace mh::game {

StatusC* AIfriendC::status() const { return object().get<StatusC>(); }

void AIfriendC::onFirstFrame() {
  startBrain(*this, "Ally", rig());
  // An object named "Master" in the world replaces a master that was already set; the set one
  // stays only when no such object is found.
  if (SceneObject* named = world().find("Master")) master = named;
  if (!master) Log::line("Please Assign It's Master first");
  if (!attackPoint) attackPoint = &object();
  // Overwrites the configured count with the number of clips, so the default list of one empty
  // clip gives one hit per combo.
  continueAttack = int(attackAnimation.size());
  if (StatusC* s = bindStatus(*this, rig())) {
    atk = s->atk;
    mag = s->matk;
  }
  followState = AIStatef::FollowMaster;
  startClips(rig(), movingAnimation, hurtAnimation);
  if (useMecanim) setAnimatorBool(animator, "run", true);
  if (SceneObject* m = master.get()) {
    Collider* own = object().get<Collider>();
    Collider* theirs = m->get<Collider>();
    // Without this the companion and its master would block each other when it walks up close.
    if (own && theirs) world().system<Physics>().ignoreCollision(*own, *theirs);
  }
  mover_ = findMover(*this, "AIfriendC");
}

void AIfriendC::onFrame() {
  if (!master) {
    // A companion outlives nobody it follows.
    if (StatusC* s = status())
      s->Death();
    else
      world().remove(object());
    // Nothing below runs without a master, so the states can rely on one at the start of the
    // frame.
    return;
  }
  const float dt = world().time().deltaTime;
  CharacterMover* mover = mover_.get();
  // Tested before freeze because Attack sets freeze before it starts the dash; the other way round
  // the lunge would never move. At 5 units per second for 0.2 seconds it covers about 1 unit.
  if (meleefwd) {
    if (mover) mover->move(transform().forward() * kLungeSpeed * dt);
    return;
  }
  if (freeze || GlobalConditionC::freezeAll) return;
  showHurt(rig(), flinch);
  if (flinch) {
    cancelAttack = true;
    // simpleMove is given a velocity, so unlike the move calls it is not multiplied by the frame
    // time.
    if (mover) mover->simpleMove(-transform().forward() * kLungeSpeed);
    return;
  }

  FindClosest();
  SceneObject* target = followTarget.get();
  switch (followState) {
    case AIStatef::Moving:
    case AIStatef::Pausing:
      if (!target) {
        followState = AIStatef::FollowMaster;
        run();
      } else if (followState == AIStatef::Moving) {
        moving(*target);
      } else {
        pausing(*target);
      }
      break;
    case AIStatef::Escape: break;
    case AIStatef::Idle: idle(target); break;
    case AIStatef::FollowMaster: followMaster(); break;
  }
}

void AIfriendC::moving(SceneObject& target) {
  masterDistance = distanceToMaster();
  // The leash comes before the target checks: with the default detectRange of 15, a companion more
  // than 20 units from its master drops the chase even if its target is within reach.
  if (masterDistance > detectRange + kLeashMargin) {
    followState = AIStatef::FollowMaster;
    run();
    return;
  }
  const float toTarget = mh::distance(transform().position(), target.transform().position());
  if (toTarget <= approachDistance) {
    followState = AIStatef::Pausing;
    idlePose();
    // Attack is started only on entering Pausing; pausing() itself never strikes, and further
    // combos come from CheckDistance.
    Attack();
    return;
  }
  if (toTarget >= lostSight) {
    // Giving up a target restores full health, rounded down because maxHealth is fractional while
    // health is whole.
    if (StatusC* s = status()) s->health = int(std::floor(s->maxHealth));
    followState = AIStatef::Idle;
    idlePose();
    return;
  }
  advanceTowards(target.transform().position());
}

void AIfriendC::pausing(SceneObject& target) {
  faceLevel(transform(), target.transform().position());
  // Measured level, since GetDestination takes the companion's own height, while moving() measures
  // in full. A target 3 units away and 4 higher counts as 3 here but as 5 there.
  distance = glm::length(GetDestination() - transform().position());
  masterDistance = distanceToMaster();
  if (masterDistance > kPausingLeash) {
    followState = AIStatef::FollowMaster;
    run();
    return;
  }
  if (distance > approachDistance) {
    followState = AIStatef::Moving;
    run();
  }
}

// A target in range wins over returning to the master. It must be within 4 units of height and
// closer than detectRange on the level; otherwise the companion sets off once its master is more
// than 3 units away.
void AIfriendC::idle(SceneObject* target) {
  float h = 0;
  if (target) {
    distance = glm::length(GetDestination() - transform().position());
    h = transform().position().y - target->transform().position().y;
  }
  masterDistance = distanceToMaster();
  if (target && std::abs(h) <= kClimbLimit && distance < detectRange) {
    followState = AIStatef::Moving;
    run();
  } else if (masterDistance > kNearMaster) {
    followState = AIStatef::FollowMaster;
    run();
  }
}

void AIfriendC::followMaster() {
  // distanceToMaster gives 0 without a master, so that case also ends in Idle.
  if (distanceToMaster() <= kNearMaster) {
    followState = AIStatef::Idle;
    idlePose();
    return;
  }
  if (SceneObject* m = master.get()) advanceTowards(m->transform().position());
}

void AIfriendC::advanceTowards(Vec3 towards) {
  const float dt = world().time().deltaTime;
  // The step uses the facing from the previous frame; the turn below takes effect on the next
  // step.
  if (CharacterMover* mover = mover_.get()) mover->move(transform().forward() * speed * dt);
  faceLevel(transform(), towards);
}

float AIfriendC::distanceToMaster() const {
  const SceneObject* m = master.get();
  return m ? mh::distance(transform().position(), m->transform().position()) : 0.0f;
}

void AIfriendC::run() { playLocomotion(rig(), true, movingAnimation, idleAnimation); }

void AIfriendC::idlePose() { playLocomotion(rig(), false, movingAnimation, idleAnimation); }

void AIfriendC::FindClosest() {
  NearestTagged nearest(transform().position(), "Enemy");
  for (SceneObject* o : world().findAllWithTag("Enemy")) nearest.offer(o);
  // With no enemy found the previous target is kept rather than cleared.
  if (SceneObject* closest = nearest.nearest()) followTarget = closest;
}

// Without a target this is the companion's own position, which makes the measured distance 0;
// callers therefore test the target separately.
Vec3 AIfriendC::GetDestination() const {
  const Vec3 own = transform().position();
  const SceneObject* target = followTarget.get();
  return target ? atHeight(target->transform().position(), own.y) : own;
}

// Falls back to the world origin, not to the companion's own position, when there is no master.
Vec3 AIfriendC::GetMasterPosition() const {
  const SceneObject* m = master.get();
  return m ? atHeight(m->transform().position(), transform().position().y) : Vec3{0};
}

// Plays one combo. Each hit winds up for attackCast, releases its attack object, then waits
// continueAttackDelay; attackDelay closes the combo. With one hit and the default times, freeze
// lasts 0.5 + 0.8 + 1.0 = 2.3 seconds.
Sequence AIfriendC::Attack() {
  if (StatusC* s = status()) {
    atk = s->atk;
    mag = s->matk;
  }
  cancelAttack = false;
  if (flinch) co_return;
  bool cancelled = false;
  // The target is tested before each hit because it may disappear during the waits; the loop body
  // relies on it when it turns the companion.
  for (int c = 0; c < continueAttack && followTarget; ++c) {
    freeze = true;
    // Not awaited, so the dash runs alongside the wind-up instead of delaying it.
    if (attackType == AIatkType::MeleeDash) MeleeDash();
    faceLevel(transform(), followTarget->transform().position());
    // continueAttack may be set higher than there are clips; the extra hits play none.
    const ClipRef clip = size_t(c) < attackAnimation.size() ? attackAnimation[size_t(c)] : ClipRef{};
    playAction(rig(), clip);
    if (SceneObject* effect = castEffect.get()) effect->setActive(true);

    co_await seconds(attackCast);
    // cancelAttack is read only here, after a wind-up. A stagger during the pause between hits
    // therefore stops the next hit, and one after the last hit stops nothing.
    if (cancelAttack) {
      freeze = false;
      cancelled = true;
      break;
    }
    if (size_t(c) < attackVoice.size()) playVoice(object(), attackVoice[size_t(c)]);
    if (!attackPrefab.empty()) {
      const Transform& point = attackPoint ? attackPoint->transform() : transform();
      if (SceneObject* made = world().instantiate(attackPrefab, point.position(), point.rotation()))
        if (auto* carrier = made->get<BulletStatusC>()) carrier->Setting(atk, mag, "Player", &object());
    }
    co_await seconds(continueAttackDelay);
  }
  if (SceneObject* effect = castEffect.get()) effect->setActive(false);
  co_await seconds(attackDelay);
  freeze = false;
  // A cancelled combo does not chain into another; onFrame takes over from the state Flinch left.
  if (!cancelled) CheckDistance();
}

// Decides what follows a finished combo: return to the master, idle, chase, or strike again.
// Attack and CheckDistance call each other for as long as the target stays within
// approachDistance.
void AIfriendC::CheckDistance() {
  masterDistance = distanceToMaster();
  if (masterDistance > detectRange + kLeashMargin) {
    followState = AIStatef::FollowMaster;
    run();
    return;
  }
  SceneObject* target = followTarget.get();
  if (!target) {
    idlePose();
    followState = AIStatef::Idle;
    return;
  }
  if (mh::distance(transform().position(), target->transform().position()) > approachDistance) {
    followState = AIStatef::Moving;
    run();
    return;
  }
  faceLevel(transform(), target->transform().position());
  Attack();
}

// Reacts to a hit unless stability is set, in which case nothing happens at all. The direction
// passed in is ignored, and the hurt voice needs at least 1 health, so a killing blow stays silent
// here.
void AIfriendC::Flinch(Vec3) {
  if (stability) return;
  if (const StatusC* s = status(); s && s->health >= 1) playVoice(object(), hurtVoice);
  cancelAttack = true;
  // Turning first matters: the stagger pushes backwards from the current facing, which is then
  // away from the target.
  if (SceneObject* target = followTarget.get()) faceLevel(transform(), target->transform().position());
  KnockBack();
  playFlinch(rig(), hurtAnimation, movingAnimation);
  followState = AIStatef::Moving;
}

Sequence AIfriendC::MeleeDash() {
  meleefwd = true;
  co_await seconds(kLunge);
  meleefwd = false;
}

// Holds flinch for 0.2 seconds; onFrame does the actual pushing while the flag is set.
Sequence AIfriendC::KnockBack() {
  flinch = true;
  co_await seconds(kLunge);
  flinch = false;
}

}  // namespace mh::game
