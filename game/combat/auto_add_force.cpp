/*
 * Pushes a body once, along a local direction turned into world space.
 */
#include "game/combat/auto_add_force.h"

namespace mh::game {

void AutoAddForce::onFirstFrame() {
  if (!target) target = object().get<Rigidbody>();
  if (Rigidbody* body = target.get()) body->addForce(transform().transformDirection(direction) * force);
}

}  // namespace mh::game
