/*
 * Turns its object about the vertical axis at a fixed rate while the swipe axis is off zero; the
 * swipe gives only the direction, whatever its size.
 */
#include "game/player/my_player_rotation.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void MyPlayerRotation::onFrame() {
  const Input& in = world().system<Input>();
  const float swipe = in.axis("Mouse X");
  // The player's look sensitivity turns faster or slower.
  const float dt = world().time().deltaTime * std::fabs(in.axisScale("Mouse X"));
  if (swipe < 0) transform().rotate(Vec3(0, -kTurnRate * dt, 0));
  if (swipe > 0) transform().rotate(Vec3(0, kTurnRate * dt, 0));
}

}  // namespace mh::game
