#include "app/headless.h"

#include <iostream>

#include "app/world_setup.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace mh::app {

int runHeadless(const Options& options) {
  if (options.scene.empty() || options.frames < 0) {
    std::cerr << "maneholt: --headless needs --scene NAME and --frames N\n";
    return 2;
  }
  World world;
  if (!setUpWorld(world, options)) return 1;
  if (!world.loadSceneNow(options.scene)) return 1;
  for (int64_t i = 0; i < options.frames; ++i) world.step(options.dt);
  Log::line("Stepped " + std::to_string(options.frames) + " frames of scene \"" + world.sceneName() + "\"");
  return 0;
}

}  // namespace mh::app
