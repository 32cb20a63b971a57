#pragma once

namespace mh::game {

// Registers every game component type for scene files, messages and scripts.
void registerGameTypes();

}  // namespace mh::game
