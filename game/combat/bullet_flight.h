#pragma once
// How attack objects fly (BulletShotC straight away, DelayBulletMove after a wait): along a
// direction in their own frame, gone after `duration` seconds of flight, stopped at the first wall
// ("Wall"-tagged collider), setting off their carrier's explosion when it is armed. Hits on
// characters are the carrier's business.
#include "engine/core/component.h"
#include "engine/core/refs.h"

namespace mh::game {

// What every flight does as it starts: take the carrier's effect and leave the body to the flight.
void prepareFlight(Component& flight, TemplateRef& hitEffect);
// One frame of flight at `speed` along `relativeDirection`.
void fly(Component& flight, Vec3 relativeDirection, float speed);
// The flight ends at a wall: the hit effect, the armed explosion, and the flight is removed.
void hitWall(Component& flight, const TemplateRef& hitEffect);

}  // namespace mh::game
