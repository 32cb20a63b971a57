/*
 * Creates the process-wide hook table on first use and shares it.
 */
#include "game/events/event_peers.h"

namespace mh::game {

EventPeers& EventPeers::get() {
  static EventPeers peers;
  return peers;
}

}  // namespace mh::game
