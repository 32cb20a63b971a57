#include "game/combat/npc_patrolling.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/combat/animal_brain.h"
#include "game/combat/creature_helpers.h"
#include "game/events/global_condition.h"

namespace mh::game {

namespace {
constexpr float kAlertedMove = 5.0f;
constexpr float kCalmIdle = 3.5f;
constexpr float kCalmMove = 5.0f;
// A lion placed after the animals started (a spawn point later in the scene) is looked for again
// this often until it is found; a scene without a lion pays one search per animal per interval.
constexpr float kPlayerSearchInterval = 1.0f;
}  // namespace

void NPCPatrollingC::onFirstFrame() {
  startBrain(*this, "Enemy", rig());
  lookForPlayer(kPlayerSearchInterval);
  myWay = GetNameWay.empty() ? nullptr : world().find(GetNameWay);
  waypoints.clear();
  if (SceneObject* group = myWay.get())
    for (SceneObject* point : group->children()) waypoints.emplace_back(point);
  mover_ = findMover(*this, "NPCPatrollingC");
}

void NPCPatrollingC::onFrame() {
  const float dt = world().time().deltaTime;
  lookForPlayer(dt);
  playerDistance();

  if (freeze || GlobalConditionC::freezeAll) {
    goIdle();
    return;
  }

  if (state > 0) {
    float stride = speed * dt;
    // A stride longer than the way left would carry it past the waypoint and back for ever.
    if (state == 2 && headToPoint) stride = std::min(stride, glm::length(GetDestination() - transform().position()));
    if (CharacterMover* mover = mover_.get()) mover->move(transform().forward() * stride);
  }

  if (state == 0 && wait >= idleDuration) {
    if (waypoints.size() < 2)
      RandomTurning();
    else if (randomWaypoints)
      RandomWaypoint();
    else
      WaypointStep();
  }
  // In the frame a move is chosen too: a new waypoint is faced now, so the next stride goes its way
  // and not one more along the old heading.
  endOrContinue(dt);
}

void NPCPatrollingC::lookForPlayer(float dt) {
  if (playerSeen_) return;
  if (PlayerC) {
    playerSeen_ = true;
    return;
  }
  playerSearchWait_ -= dt;
  if (playerSearchWait_ > 0) return;
  playerSearchWait_ = kPlayerSearchInterval;
  PlayerC = world().findWithTag("Player");
  playerSeen_ = bool(PlayerC);
}

void NPCPatrollingC::playerDistance() {
  SceneObject* lion = PlayerC.get();
  if (!lion) return;
  Dist = mh::distance(transform().position(), lion->transform().position());
  if (Dist < DetectRange) {
    speed = fastspeed;
    idleDuration = 0;
    moveDuration = kAlertedMove;
    ww = 1;
    ss();
  }
  if (Dist > DetectRange) {
    ww = 0;
    speed = minispeed;
    idleDuration = kCalmIdle;
    moveDuration = kCalmMove;
    ss();
  }
}

void NPCPatrollingC::endOrContinue(float dt) {
  if (state == 1) {
    if (wait >= moveDuration) {
      goIdle();
      wait = dt;
    } else {
      wait += dt;
    }
    return;
  }
  if (state == 2) {
    SceneObject* point = headToPoint.get();
    if (point) {
      faceLevel(transform(), point->transform().position());
      distance = glm::length(GetDestination() - transform().position());
    }
    // A waypoint removed on the way counts as reached.
    if (!point || distance <= kArrived) {
      goIdle();
      wait = dt;
    } else {
      wait += dt;
    }
    return;
  }
  wait += dt;
}

void NPCPatrollingC::goIdle() {
  playLocomotion(rig(), false, movingAnimation, idleAnimation);
  wait = 0;
  state = 0;
}

void NPCPatrollingC::startMoving() { playLocomotion(rig(), true, movingAnimation, idleAnimation); }

void NPCPatrollingC::RandomTurning() {
  const Vec3 angles = transform().eulerAngles();
  transform().setEulerAngles({angles.x, float(world().random().range(0, 360)), angles.z});
  startMoving();
  wait = 0;
  state = 1;
}

void NPCPatrollingC::RandomWaypoint() {
  if (waypoints.empty()) return;
  headToPoint = waypoints[size_t(world().random().range(0, int(waypoints.size())))];
  startMoving();
  wait = 0;
  state = 2;
}

void NPCPatrollingC::WaypointStep() {
  if (waypoints.empty()) return;
  if (step < 0 || step >= int(waypoints.size())) step = 0;  // a step configured past the end
  headToPoint = waypoints[size_t(step)];
  // The walk or run clip comes with the lion's distance (ss); only the animator is told here.
  if (useMecanim) setAnimatorBool(animator, "run", true);
  wait = 0;
  state = 2;
  step = step == int(waypoints.size()) - 1 ? 0 : step + 1;
}

Vec3 NPCPatrollingC::GetDestination() const {
  const Vec3 own = transform().position();
  const SceneObject* point = headToPoint.get();
  return point ? atHeight(point->transform().position(), own.y) : own;
}

void NPCPatrollingC::ss() {
  if (state != 2) return;
  if (ww == 0)
    crossFadeClip(clips_.of(mainModel), Walk);
  else if (ww == 1)
    crossFadeClip(clips_.of(mainModel), Run);
}

void NPCPatrollingC::PlayerRangeFunct(float idle1, float move1, float speed1) {
  idleDuration = idle1;
  moveDuration = move1;
  speed = speed1;
}

}  // namespace mh::game
