#include "game/player/my_player_rotation.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void MyPlayerRotation::onFrame() {
  const float swipe = world().system<Input>().axis("Mouse X");
  const float dt = world().time().deltaTime;
  if (swipe < 0) transform().rotate(Vec3(0, -kTurnRate * dt, 0));
  if (swipe > 0) transform().rotate(Vec3(0, kTurnRate * dt, 0));
}

}  // namespace mh::game
