#include "game/events/key_shortcut.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/events/global_condition.h"

namespace mh::game {

void KeyShortcut::onFrame() {
  // Menus stand still while the game is frozen: Escape then skips the event instead of pausing.
  if (GlobalConditionC::freezeAll) return;
  if (!key.empty() && world().system<Input>().keyDown(key)) invoke(onKey);
}

}  // namespace mh::game
