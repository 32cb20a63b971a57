#include "game/events/show_tip.h"

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace mh::game {

void ShowTip::onFrame() {
  if (world().system<Input>().keyDown("h")) show = !show;
}

void ShowTip::onGui() {
  if (!show) return;
  Gui* found = world().findSystem<Gui>();
  if (!found || !found->inPass()) return;  // no GUI in this world (a tool, a test)
  Gui& gui = *found;
  // 320 wide from 315 left of the right edge: the picture sticks out 5 pixels, as it always has.
  gui.texture({float(gui.screenWidth() - 315), float(gui.screenHeight() - 435), 320, 282}, tip);
}

}  // namespace mh::game
