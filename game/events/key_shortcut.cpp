#include "game/events/key_shortcut.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void KeyShortcut::onFrame() {
  if (!key.empty() && world().system<Input>().keyDown(key)) invoke(onKey);
}

}  // namespace mh::game
