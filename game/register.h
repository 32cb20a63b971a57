#pragma once

namespace mh::game {

// Registers every game component type for scene files, messages and scripts.
void registerGameTypes();
// The game's types and every engine type a scene of the game may name.
void registerAllTypes();

}  // namespace mh::game
