#pragma once
// Makes a world ready for the game: component types registered, scenes and templates read from the
// content directory, the preferences store opened, and the game's seed applied.
#include "app/options.h"
#include "engine/core/world.h"

namespace mh::app {

void registerAllTypes();
// Returns false (after logging why) when the world cannot be made ready.
bool setUpWorld(World& world, const Options& options);

}  // namespace mh::app
