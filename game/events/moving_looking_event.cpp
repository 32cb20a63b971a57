/*
 * Each physics step turns the object first, then moves it, either by setting its position or
 * through a CharacterMover. Both ways of moving, and arriveNow, end in arrive, which sends the
 * message and moves the waiting event step on.
 */
#include "game/events/moving_looking_event.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/character_mover.h"
#include "game/events/event_setting.h"

namespace mh::game {

void MovingLookingEvent::onPhysicsStep() {
  const float dt = FrameTime::kPhysicsStep;
  if (onLooking) turn(dt);
  if (!onMoving) return;
  // Read again on each step, so a moving destination is followed; once the handle yields nothing,
  // the last position read stays the goal.
  if (SceneObject* d = destinationObject.get()) destinationPosition = d->transform().position();
  if (useCharacterController) return MoveTowardsTarget(destinationPosition);
  const Vec3 here = transform().position();
  const float dist = distance(here, destinationPosition);
  if (dist >= reachDistance) {
    const float stepLength = moveSpeed * dt;
    transform().setPosition(dist <= stepLength ? destinationPosition
                                               : here + (destinationPosition - here) / dist * stepLength);
  }
  // dist was measured before the move, so an arrival is normally noticed one step after the object
  // gets there.
  if (dist <= reachDistance) arrive();
}

void MovingLookingEvent::turn(float dt) {
  SceneObject* at = lookAtObject.get();
  if (!at) return;
  Vec3 d = at->transform().position() - transform().position();
  if (lockYAngle) d.y = 0;
  if (glm::dot(d, d) < 1e-10f) return;
  // Covers a fraction of the remaining angle, so the turn slows near its end; the clamp prevents
  // overshoot.
  const float f = std::clamp(lookSpeed * dt, 0.0f, 1.0f);
  transform().setRotation(glm::slerp(transform().rotation(), lookRotation(d), f));
}

void MovingLookingEvent::MoveTowardsTarget(Vec3 point) {
  const Vec3 offset = point - transform().position();
  const float dist = glm::length(offset);
  if (dist <= reachDistance) return arrive();
  const Vec3 unit = dist <= 0.00001f ? Vec3(0) : offset / dist;
  if (auto* mover = object().get<CharacterMover>()) mover->move(unit * moveSpeed * FrameTime::kPhysicsStep);
}

void MovingLookingEvent::arriveNow() {
  if (SceneObject* d = destinationObject.get()) destinationPosition = d->transform().position();
  transform().setPosition(destinationPosition);
  arrive();
}

void MovingLookingEvent::arrive() {
  if (stopWhenReach) onMoving = onLooking = false;
  if (!sendMsgWhenReact.empty()) object().send(sendMsgWhenReact);
  // With stopWhenReach off, arrive runs again on later steps: the message repeats, but stopSending
  // lets the step advance once.
  if (EventSetting* step = source.get(); step && !stopSending) {
    stopSending = true;
    step->NextEvent();
  }
}

}  // namespace mh::game
