#include "engine/minimap/minimap_marker.h"

#include "engine/minimap/minimap_display.h"

namespace mh {

void registerMinimapTypes() {
  TypeRegistry::global().add<MinimapMarker>("MinimapMarker");
  TypeRegistry::global().add<MinimapDisplay>("MinimapDisplay");
}

}  // namespace mh
