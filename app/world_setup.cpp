#include "app/world_setup.h"

namespace mh::app {

void registerAllTypes() {
  // Each module and game subsystem registers its component types here as it lands.
}

bool setUpWorld(World& world, const Options& options) {
  world.random().reseed(options.seed);
  return true;
}

}  // namespace mh::app
