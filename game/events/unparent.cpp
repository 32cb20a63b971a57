/*
 * Detaches the object on its first frame, then removes it on the first later check that finds no
 * player.
 */
#include "game/events/unparent.h"

#include "engine/core/world.h"

namespace mh::game {

void Unparent::onFirstFrame() {
  object().setParent(nullptr, true);
  if (!player) player = world().findWithTag("Player");
  object().keepAcrossLoads();
}

void Unparent::onFrame() {
  if (!player) world().remove(object());
}

}  // namespace mh::game
