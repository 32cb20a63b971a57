/*
 * Shakes the tagged main camera through a hook in EventPeers; if either is absent, nothing
 * happens.
 */
#include "game/events/shake_camera.h"

#include "engine/core/world.h"
#include "game/events/event_peers.h"

namespace mh::game {

void ShakeCameraC::onFirstFrame() {
  SceneObject* camera = world().findWithTag("MainCamera");
  const auto& shake = EventPeers::get().shakeFollowCamera;
  if (camera && shake) shake(*camera, shakeValue, shakeDuration);
}

}  // namespace mh::game
