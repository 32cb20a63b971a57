/*
 * Requests one scene load at start; an empty name does nothing.
 */
#include "game/events/load_scene_on_start.h"

#include "engine/core/world.h"

namespace mh::game {

void LoadSceneOnStart::onFirstFrame() {
  if (!scene.empty()) world().loadScene(scene);
}

}  // namespace mh::game
