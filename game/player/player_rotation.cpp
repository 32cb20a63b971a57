#include "game/player/player_rotation.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void PlayerRotationC::onFrame() {
  const Input& in = world().system<Input>();
  const SceneObject* pivot = target.get();
  // The frame a press begins carries the jump to where the finger came down (a tap on a shop button
  // far from the last touch), which is no drag: only movement while held turns the object.
  if (!pivot || !in.pointerHeld() || in.pointerDown()) return;
  const float mouseX = in.pointerDelta().x * kMouseXPerPixel;
  // Per frame, not per second: the drag itself is what turns the lion.
  transform().rotateAround(pivot->transform().position(), transform().up(), mouseX * speed);
}

}  // namespace mh::game
