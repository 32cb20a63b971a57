#include "game/events/key_toggle.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void KeyToggle::onFrame() {
  if (key.empty() || !world().system<Input>().keyDown(key)) return;
  if (SceneObject* t = target.get()) t->setActive(!t->activeSelf());
}

}  // namespace mh::game
