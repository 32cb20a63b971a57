/*
 * Moves the object at constant velocity and flips that velocity's sign once the wait timer reaches
 * the duration.
 */
#include "game/events/up_down_object.h"

#include "engine/core/world.h"

namespace mh::game {

void UpDownObjectC::onFrame() {
  const float dt = world().time().deltaTime;
  transform().translate(Vec3(moveX, moveY, moveZ) * dt, Space::Self);
  if (wait >= duration) {
    moveX = -moveX;
    moveY = -moveY;
    moveZ = -moveZ;
    wait = 0;
  } else {
    wait += dt;
  }
}

}  // namespace mh::game
