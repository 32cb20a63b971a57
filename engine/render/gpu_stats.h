#pragma once
// What the window's GL context holds, as last counted (see Renderer::countGlObjects), for whoever
// reports on a long run: a stats line shows it beside the world's own counts. Headless runs hold
// nothing on a GPU and never make this system.
#include <cstddef>

#include "engine/core/world_system.h"

namespace mh {

class GpuStats : public WorldSystem {
 public:
  explicit GpuStats(World&) {}
  size_t textures = 0;
  size_t buffers = 0;
};

}  // namespace mh
