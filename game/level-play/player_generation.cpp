/*
 * Measures the player's distance each frame and, once it is too large, swaps its object for a new
 * copy at the same place.
 */
#include "game/level-play/player_generation.h"

#include "engine/core/world.h"

namespace mh::game {

// Looked up once; without a player, onFrame does nothing.
void PlayerGeneration::onFirstFrame() { playerC = world().findWithTag("Player"); }

void PlayerGeneration::onFrame() {
  SceneObject* player = playerC.get();
  if (!player) return;
  Dist = distance(transform().position(), player->transform().position());
  if (Dist > kRange && !Gen1) {
    world().instantiate(me, transform().position(), transform().rotation());
    Gen1 = true;
    world().remove(object());
  }
}

}  // namespace mh::game
