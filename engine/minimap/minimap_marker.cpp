/*
 * A marker enrols itself in its world's MinimapMarkers on creation, which is where
 * MinimapDisplay::onGui finds it; both component types are registered here.
 */
#include "engine/minimap/minimap_marker.h"

#include "engine/core/world.h"
#include "engine/minimap/minimap_display.h"
#include "engine/minimap/minimap_markers.h"

namespace mh {

void MinimapMarker::onCreated() { world().system<MinimapMarkers>().add(*this); }

void registerMinimapTypes() {
  TypeRegistry::global().add<MinimapMarker>("MinimapMarker");
  TypeRegistry::global().add<MinimapDisplay>("MinimapDisplay");
}

}  // namespace mh
