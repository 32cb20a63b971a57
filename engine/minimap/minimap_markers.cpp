/*
 * Nothing unregisters a marker: its dead handle stays listed until the next live() call.
 */
#include "engine/minimap/minimap_markers.h"

#include <algorithm>

#include "engine/minimap/minimap_marker.h"

namespace mh {

const std::vector<Handle<MinimapMarker>>& MinimapMarkers::live() {
  std::erase_if(markers_, [](const Handle<MinimapMarker>& m) { return !m; });
  return markers_;
}

}  // namespace mh
