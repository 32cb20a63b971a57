#pragma once
// NPCPatrollingC: a hunted animal that moves about on its own. It idles, then wanders on a random
// heading or walks to the next waypoint of its group, and idles again. Near the lion it hurries
// from move to move without resting; far from it, it goes slowly and rests in between. It tags
// itself "Enemy", so its death counts toward its kind's kill counter.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/physics/character_mover.h"
#include "game/combat/animal_brain.h"

namespace mh::game {

class NPCPatrollingC : public Component {
 public:
  static constexpr float kArrived = 0.2f;  // how close a waypoint counts as reached

  std::vector<Handle<SceneObject>> waypoints;  // the waypoint group's direct children, in order
  bool randomWaypoints = false;
  float speed = 4.0f;
  int state = 0;  // 0 idle, 1 wandering on a random heading, 2 heading to a waypoint
  ClipRef movingAnimation;
  ClipRef idleAnimation;
  Handle<SceneObject> mainModel;
  float idleDuration = 2.0f;
  float moveDuration = 3.0f;
  float wait = 0;
  bool useMecanim = false;
  int step = 0;
  Handle<Animator> animator;
  bool freeze = false;
  Handle<SceneObject> headToPoint;
  float distance = 0;
  ClipRef Walk;
  ClipRef Run;
  float DetectRange = 35.0f;
  float LostSight = 45.0f;
  float minispeed = 0;
  float fastspeed = 0;
  Handle<SceneObject> PlayerC;
  float Dist = 0;
  Handle<SceneObject> myWay;
  std::string GetNameWay;
  int ww = 0;  // 1 while the lion is near

  void RandomTurning();
  void RandomWaypoint();
  void WaypointStep();
  Vec3 GetDestination() const;
  void ss();
  void PlayerRangeFunct(float idle1, float move1, float speed1);

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("waypoints", &NPCPatrollingC::waypoints).field("randomWaypoints", &NPCPatrollingC::randomWaypoints);
    d.field("speed", &NPCPatrollingC::speed).field("state", &NPCPatrollingC::state);
    d.field("movingAnimation", &NPCPatrollingC::movingAnimation);
    d.field("idleAnimation", &NPCPatrollingC::idleAnimation).field("mainModel", &NPCPatrollingC::mainModel);
    d.field("idleDuration", &NPCPatrollingC::idleDuration).field("moveDuration", &NPCPatrollingC::moveDuration);
    d.field("wait", &NPCPatrollingC::wait).field("useMecanim", &NPCPatrollingC::useMecanim);
    d.field("step", &NPCPatrollingC::step).field("animator", &NPCPatrollingC::animator);
    d.field("freeze", &NPCPatrollingC::freeze).field("headToPoint", &NPCPatrollingC::headToPoint);
    d.field("distance", &NPCPatrollingC::distance).field("Walk", &NPCPatrollingC::Walk);
    d.field("Run", &NPCPatrollingC::Run).field("DetectRange", &NPCPatrollingC::DetectRange);
    d.field("LostSight", &NPCPatrollingC::LostSight).field("minispeed", &NPCPatrollingC::minispeed);
    d.field("fastspeed", &NPCPatrollingC::fastspeed).field("PlayerC", &NPCPatrollingC::PlayerC);
    d.field("Dist", &NPCPatrollingC::Dist).field("myWay", &NPCPatrollingC::myWay);
    d.field("GetNameWay", &NPCPatrollingC::GetNameWay).field("ww", &NPCPatrollingC::ww);
    d.op("RandomTurning", &NPCPatrollingC::RandomTurning).op("RandomWaypoint", &NPCPatrollingC::RandomWaypoint);
    d.op("WaypointStep", &NPCPatrollingC::WaypointStep);
  }

 private:
  BrainRig rig() { return {useMecanim, animator, mainModel, clips_}; }
  ClipCache clips_;
  void playerDistance();
  void goIdle();
  void startMoving();
  // Ends a random-heading wander or a walk to a waypoint, or lets the current state's time run.
  void endOrContinue(float dt);
  void lookForPlayer(float dt);

  Handle<CharacterMover> mover_;  // the animal's own, found at start
  bool playerSeen_ = false;
  float playerSearchWait_ = 0;  // until the next look for a lion that has not appeared yet
};

}  // namespace mh::game
