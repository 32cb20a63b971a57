/*
 * Flips the target's active state on a key or button press; an empty name is not looked up.
 */
#include "game/events/key_toggle.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void KeyToggle::onFrame() {
  const Input& in = world().system<Input>();
  const bool pressed = (!key.empty() && in.keyDown(key)) || (!button.empty() && in.buttonDown(button));
  if (!pressed) return;
  if (SceneObject* t = target.get()) t->setActive(!t->activeSelf());
}

}  // namespace mh::game
