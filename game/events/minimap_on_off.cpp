/*
 * Flips the minimap camera's active state on each press of "m"; without a camera nothing happens.
 */
#include "game/events/minimap_on_off.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

void MinimapOnOffC::OnOffCamera() {
  if (SceneObject* cam = minimapCam.get()) cam->setActive(!cam->activeSelf());
}

void MinimapOnOffC::onFrame() {
  if (world().system<Input>().keyDown("m") && minimapCam) OnOffCamera();
}

}  // namespace mh::game
