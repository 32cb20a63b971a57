#include "engine/minimap/minimap_marker.h"

namespace mh {

void registerMinimapTypes() { TypeRegistry::global().add<MinimapMarker>("MinimapMarker"); }

}  // namespace mh
