/*
 * Runs one straight flight through the shared flight helpers: set-up and timed removal on the
 * first frame, a move every frame, and an early end at a wall.
 */
#include "game/combat/bullet_shot.h"

#include "engine/core/world.h"
#include "game/combat/bullet_flight.h"

namespace mh::game {

void BulletShotC::onFirstFrame() {
  prepareFlight(*this, hitEffect);
  world().remove(object(), duration);
}

void BulletShotC::onFrame() { fly(*this, relativeDirection, Speed); }

void BulletShotC::onTriggerEntered(const Contact& contact) {
  if (contact.other->tag == "Wall") hitWall(*this, hitEffect);
}

}  // namespace mh::game
