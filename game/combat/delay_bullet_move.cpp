/*
 * Keeps an attack object still for a delay, then flies it each frame and passes contacts with
 * walls to hitWall.
 */
#include "game/combat/delay_bullet_move.h"

#include "engine/core/world.h"
#include "game/combat/bullet_flight.h"

namespace mh::game {

void DelayBulletMove::onFirstFrame() {
  prepareFlight(*this, hitEffect);
  Launch();
}

Sequence DelayBulletMove::Launch() {
  co_await seconds(delay);
  moving = true;
  // Scheduled only after the wait, so the object's whole life is delay + duration: 2 seconds with
  // the defaults.
  world().remove(object(), duration);
}

void DelayBulletMove::onFrame() {
  if (moving) fly(*this, relativeDirection, speed);
}

void DelayBulletMove::onTriggerEntered(const Contact& contact) {
  if (contact.other->tag == "Wall") hitWall(*this, hitEffect);
}

}  // namespace mh::game
