#include "game/player/player_rotation.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void MyPlayerRotation::onFrame() {
  const float swipe = world().system<Input>().axis("Mouse X");
  const float dt = world().time().deltaTime;
  if (swipe < 0) transform().rotate(Vec3(0, -kTurnRate * dt, 0));
  if (swipe > 0) transform().rotate(Vec3(0, kTurnRate * dt, 0));
}

void PlayerRotationC::onFrame() {
  const Input& in = world().system<Input>();
  const SceneObject* pivot = target.get();
  if (!pivot || !in.pointerHeld()) return;
  const float mouseX = in.pointerDelta().x * kMouseXPerPixel;
  // Per frame, not per second: the drag itself is what turns the lion.
  transform().rotateAround(pivot->transform().position(), transform().up(), mouseX * speed);
}

}  // namespace mh::game
