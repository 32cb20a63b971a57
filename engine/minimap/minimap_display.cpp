/*
 * Draws the map in the GUI pass, or nothing while there is no object to follow. onGui places the
 * square at the top right of the area from areaOn, sized by scaleOn, then runs the live markers
 * through project for their pixel positions. The background goes first so that the icons lie on
 * top.
 */
#include "engine/minimap/minimap_display.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/minimap/minimap_marker.h"
#include "engine/minimap/minimap_markers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace mh {

bool MinimapDisplay::project(Vec3 centre, Vec3 position, float range, Vec2 corner, float size, Vec2& out) {
  if (range <= 0) return false;
  // +X is to the right of the map, +Z (north) up.
  const Vec2 offset{(position.x - centre.x) / range, (position.z - centre.z) / range};
  if (std::abs(offset.x) > 1 || std::abs(offset.y) > 1) return false;
  // With range 40 and size 200, a marker 20 units east and 20 north has offset (0.5, 0.5) and
  // lands 150 pixels right of corner and 50 below it.
  out = corner + Vec2((offset.x + 1) * 0.5f * size, (1 - offset.y) * 0.5f * size);
  return true;
}

ScreenRect MinimapDisplay::areaOn(Vec2 screen) const {
  const Canvas* canvas = object().getInParents<Canvas>();
  return canvas && canvas->fitInside ? fitArea(world(), screen) : ScreenRect{{0, 0}, screen};
}

float MinimapDisplay::scaleOn(Vec2 screen) const {
  const Canvas* canvas = object().getInParents<Canvas>();
  return canvas ? canvas->scaleFor(areaOn(screen).size()) : 1.0f;
}

void MinimapDisplay::onGui() {
  SceneObject* centreObject = follow.get();
  if (!centreObject) return;
  Gui& gui = world().system<Gui>();
  const Vec2 screen{float(gui.screenWidth()), float(gui.screenHeight())};
  const ScreenRect area = areaOn(screen);
  const float scale = scaleOn(screen);
  const float side = size * scale, gap = margin * scale, icon = iconSize * scale;
  const Vec2 corner{area.max.x - gap - side, area.min.y + gap};
  gui.texture({corner.x, corner.y, side, side}, background);
  const Vec3 centre = centreObject->transform().position();
  // live() has just erased the dead handles, which is why get() is used without a null check.
  for (const Handle<MinimapMarker>& m : world().system<MinimapMarkers>().live()) {
    MinimapMarker* marker = m.get();
    const SceneObject& o = marker->object();
    if (!o.activeInHierarchy() || o.removing()) continue;
    if (!marker->isEnabled() || marker->icon.empty()) continue;
    Vec2 at;
    // Only the marker's centre is tested, so an icon at the edge can overhang by half its size.
    if (!project(centre, o.transform().position(), range, corner, side, at)) continue;
    const float s = icon * marker->size;
    gui.texture({at.x - s / 2, at.y - s / 2, s, s}, marker->icon);
  }
}

}  // namespace mh
