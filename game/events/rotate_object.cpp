/*
 * Scales the turn by frame time, so speed is independent of frame rate.
 */
#include "game/events/rotate_object.h"

#include "engine/core/world.h"

namespace mh::game {

void RotateObjectC::onFrame() {
  transform().rotate(Vec3(rotateX, rotateY, rotateZ) * world().time().deltaTime, Space::Self);
}

}  // namespace mh::game
