#pragma once
// The markers of a world, so the minimap visits them without searching every object's components
// each frame. A marker joins when it is created and drops out when it goes away.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world_system.h"

namespace mh {

class MinimapMarker;

class MinimapMarkers : public WorldSystem {
 public:
  explicit MinimapMarkers(World&) {}

  void add(MinimapMarker& marker) { markers_.emplace_back(&marker); }
  // The markers still alive, in the order they joined.
  const std::vector<Handle<MinimapMarker>>& live();

 private:
  std::vector<Handle<MinimapMarker>> markers_;
};

}  // namespace mh
