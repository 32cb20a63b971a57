#pragma once

namespace mh::game {

// Registers the lion's and its camera's component types.
void registerPlayerTypes();

}  // namespace mh::game
