/*
 * Locks and hides the cursor once, through the platform's screen, on the first frame.
 */
#include "game/events/lock_mouse.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace mh::game {

void LockMouseC::onFirstFrame() {
  Screen& screen = world().system<Platform>().screen();
  screen.setCursorLocked(true);
  screen.setCursorVisible(false);
}

}  // namespace mh::game
