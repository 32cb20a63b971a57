/*
 * Runs a hostile animal as a per-frame state machine plus timed sequences for attacks, skills and
 * staggers. Each frame refreshes the target first, then stops early while flinch or freeze is set;
 * otherwise Idle, Moving and Pausing pass control between them by distance to the target. Reaching
 * the target starts Attack, which sets freeze, waits, releases the attack object and ends in
 * CheckDistance, which may start the next Attack. Flinch cuts in through cancelAttack, which the
 * sequences read once their wind-up is over.
 */
#include "game/combat/ai_set.h"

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

namespace {
// Replaces whatever lostSight was configured to once the animal starts.
constexpr float kLostSightAfterStart = 30.0f;
constexpr float kHurtSearchMargin = 3.0f;
}  // namespace

StatusC* AIsetC::status() const { return object().get<StatusC>(); }

// Compares against the fractional maximum, so 100 health of 100.5 already counts as hurt.
bool AIsetC::hurt() const {
  const StatusC* s = status();
  return s && s->maxHealth > float(s->health);
}

Transform& AIsetC::attackTransform() const {
  SceneObject* point = attackPoint.get();
  return point ? point->transform() : transform();
}

void AIsetC::onFirstFrame() {
  startBrain(*this, "Enemy", rig());
  if (!attackPoint) attackPoint = &object();
  if (StatusC* s = bindStatus(*this, rig())) {
    atk = s->atk;
    matk = s->matk;
  } else {
    // Only reported: the animal still runs, with the attack values it was configured with.
    Log::line("AIsetC on " + object().path() + " has no character status");
  }
  followState = AIState::Idle;
  startClips(rig(), idleAnimation, hurtAnimation);
  lostSight = kLostSightAfterStart;
  mover_ = findMover(*this, "AIsetC");
}

void AIsetC::FindClosestEnemy() {
  float r = detectRange;
  // A hurt animal looks much further for whoever struck it: with the defaults, 15 + 30 + 3 = 48
  // units instead of 15.
  if (hurt()) r += lostSight + kHurtSearchMargin;
  const Vec3 own = transform().position();
  world().system<Physics>().overlapSphereTagged(own, r, "Player", "Ally", nearby_);
  NearestTagged nearest(own, "Player", "Ally");
  for (Collider* c : nearby_) nearest.offer(&c->object());
  // An empty search keeps the old target, so a chase goes on beyond detectRange until lostSight
  // ends it.
  if (SceneObject* closest = nearest.nearest()) followTarget = closest;
}

// Searches the whole world with no range limit and, unlike FindClosestEnemy, clears followTarget
// when there is no candidate. The candidates stay in gos until the next call.
void AIsetC::FindClosest() {
  gos.clear();
  for (SceneObject* o : world().findAllWithTag("Player")) gos.emplace_back(o);
  for (SceneObject* o : world().findAllWithTag("Ally")) gos.emplace_back(o);
  NearestTagged nearest(transform().position(), "Player", "Ally");
  for (const Handle<SceneObject>& h : gos) nearest.offer(h.get());
  followTarget = nearest.nearest();
}

Vec3 AIsetC::GetDestination() const {
  const Vec3 own = transform().position();
  const SceneObject* target = followTarget.get();
  return target ? atHeight(target->transform().position(), own.y) : own;
}

void AIsetC::onFrame() {
  FindClosestEnemy();
  showHurt(rig(), flinch);
  // The target search and the hurt flag above still run while the animal is held, so the target is
  // up to date when it is released.
  if (flinch || freeze) return;
  if (GlobalConditionC::freezeAll) {
    goIdle();
    return;
  }
  SceneObject* target = followTarget.get();
  if (!target) {
    if (followState == AIState::Moving || followState == AIState::Pausing) goIdle();
    return;
  }

  const Vec3 own = transform().position();
  const Vec3 there = target->transform().position();
  distance = glm::length(GetDestination() - own);
  switch (followState) {
    case AIState::Idle: {
      const StatusC* s = status();
      const bool noticed = std::abs(there.y - own.y) <= kClimbLimit && distance < detectRange;
      // A wound of at least one whole point starts the chase regardless of distance and height, so
      // an animal hit from afar reacts too. The maximum is rounded down first: 100.5 against 100
      // gives 0 and does not count.
      const bool wounded = s && int(std::floor(s->maxHealth)) - s->health >= 1;
      if (noticed || wounded) followState = AIState::Moving;
      break;
    }
    case AIState::Pausing:
      playIdle();
      faceLevel(transform(), there);
      if (distance > approachDistance) followState = AIState::Moving;
      break;
    case AIState::Moving:
      playMoving();
      if (distance <= approachDistance) {
        followState = AIState::Pausing;
        // Called once, on the change to Pausing; later attacks are chained by CheckDistance.
        Attack();
      } else if (distance >= lostSight) {
        // The heal also ends the wounded condition, which would otherwise send the animal from
        // Idle straight back into the chase.
        if (StatusC* s = status()) s->health = int(std::floor(s->maxHealth));
        goIdle();
      } else {
        const float dt = world().time().deltaTime;
        // Steps along the present facing, then turns, so a change of direction shows in the next
        // frame's step.
        if (CharacterMover* mover = mover_.get()) mover->move(transform().forward() * speed * dt);
        faceLevel(transform(), there);
      }
      break;
    case AIState::Patrol: break;
  }
}

void AIsetC::goIdle() {
  followState = AIState::Idle;
  playIdle();
}

void AIsetC::playIdle() { playLocomotion(rig(), false, movingAnimation, idleAnimation); }

void AIsetC::playMoving() { playLocomotion(rig(), true, movingAnimation, idleAnimation); }

// Points the attack transform at the target, raising the aim when the heights differ by more than
// 0.3. From a point at height 1 to a target at height 0, the aim goes to 0.8 with the default
// aimUpward.
void AIsetC::aimAt(const SceneObject& target) {
  Transform& point = attackTransform();
  Vec3 aim = target.transform().position();
  if (std::abs(point.position().y - aim.y) > kAimLevel) aim.y += aimUpward;
  point.lookAt(aim);
}

// Returns null when there is no attack object to make or making it fails. An object without a
// damage carrier is still returned, just not armed.
SceneObject* AIsetC::release(const TemplateRef& attack) {
  if (attack.empty()) return nullptr;  // nothing to strike with: the attack only plays its animation
  const Transform& point = attackTransform();
  SceneObject* made = world().instantiate(attack, point.position(), point.rotation());
  if (!made) return nullptr;
  if (auto* carrier = made->get<BulletStatusC>()) carrier->Setting(atk, matk, "Enemy", &object());
  return made;
}

// One attack, holding the animal for attackCast plus attackDelay, 1.7 seconds by default. The
// attacking and freeze tests keep a second attack from starting over a running one or over a
// skill.
Sequence AIsetC::Attack() {
  cancelAttack = false;
  if (flinch || freeze || attacking) co_return;
  freeze = true;
  attacking = true;
  playAction(rig(), attackAnimation);
  if (SceneObject* target = followTarget.get(); target && aimAtTarget) aimAt(*target);

  co_await seconds(attackCast);
  // A stagger during the wind-up ends the attack before anything is released. After this point the
  // attack object comes out and the recovery runs in full.
  if (cancelAttack) {
    freeze = false;
    attacking = false;
    co_return;
  }
  if (!flinch) playVoice(object(), attackVoice);
  release(bulletPrefab);

  co_await seconds(attackDelay);
  // Both flags must be cleared before CheckDistance, because the Attack it may start returns at
  // once while either is set.
  freeze = false;
  attacking = false;
  CheckDistance();
}

void AIsetC::CheckDistance() {
  SceneObject* target = followTarget.get();
  if (!target || GlobalConditionC::freezeAll) {
    goIdle();
    return;
  }
  // This distance includes height, whereas onFrame compares the level distance.
  if (mh::distance(transform().position(), target->transform().position()) > approachDistance) {
    followState = AIState::Moving;
    return;
  }
  faceLevel(transform(), target->transform().position());
  Attack();
}

// Reacts to a hit unless stability is set. It cancels a wind-up, faces the target and leaves the
// animal in Moving, so even an idle one takes up the chase once the stagger ends.
void AIsetC::Flinch(Vec3) {
  if (stability) return;
  if (const StatusC* s = status(); s && s->health >= 1) playVoice(object(), hurtVoice);
  cancelAttack = true;
  if (SceneObject* target = followTarget.get()) faceLevel(transform(), target->transform().position());
  knock = -transform().forward();
  Stagger();
  playFlinch(rig(), hurtAnimation, movingAnimation);
  followState = AIState::Moving;
}

Sequence AIsetC::Stagger() {
  flinch = true;
  co_await seconds(kStagger);
  flinch = false;
}

void AIsetC::ActivateSkill(TemplateRef skill, float castTime, float delay, std::string anim, float dist,
                           bool atTarget) {
  UseSkill(std::move(skill), castTime, delay, std::move(anim), dist, atTarget);
}

// Casts a skill if a target is nearer than dist; at exactly dist it does not. Arguments are taken
// by value because the sequence resumes after its caller has returned, when references could
// dangle.
Sequence AIsetC::UseSkill(TemplateRef skill, float castTime, float delay, std::string anim, float dist, bool atTarget) {
  cancelAttack = false;
  {
    SceneObject* target = followTarget.get();
    if (flinch || !target || castSkill) co_return;
    if (!(mh::distance(transform().position(), target->transform().position()) < dist)) co_return;
  }
  // freeze stops the per-frame behaviour and also keeps Attack from starting during the cast.
  freeze = true;
  castSkill = true;
  playAction(rig(), ClipRef{anim});
  if (SceneObject* target = followTarget.get(); target && aimAtTarget) aimAt(*target);

  co_await seconds(castTime);
  if (cancelAttack) {
    freeze = false;
    castSkill = false;
    co_return;
  }
  SceneObject* made = release(skill);
  // The target is looked up again since it may have gone during the cast; the skill object then
  // stays at the attack point.
  if (SceneObject* target = followTarget.get(); made && atTarget && target)
    made->transform().setPosition(target->transform().position());

  co_await seconds(delay);
  freeze = false;
  castSkill = false;
}

}  // namespace mh::game
