/*
 * Reads the current mode from the screen on each press rather than keeping its own flag; full
 * screen takes the display's size.
 */
#include "game/events/full_screen_option.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace mh::game {

void FullScreenOption::onFrame() {
  if (!world().system<Input>().keyDown("f5")) return;
  Screen& screen = world().system<Platform>().screen();
  if (screen.fullScreen())
    screen.setResolution(1280, 720, false);
  else
    screen.setResolution(screen.displayWidth(), screen.displayHeight(), true);
}

}  // namespace mh::game
