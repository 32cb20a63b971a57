#pragma once
// The minimap: a square in a corner of the screen that shows every marker within `range` units of
// the object it follows, north up, as the marker's icon. It draws in the GUI pass; hiding its object
// hides the map. Below a canvas with a reference resolution its pixel sizes are in that canvas's
// units and scale with the screen as the rest of the HUD does.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/screen_rect.h"

namespace mh {

class MinimapDisplay : public Component {
 public:
  Handle<SceneObject> follow;  // the map's centre (the player, say)
  float range = 40;            // world units from the centre to the map's edge
  float size = 200;            // pixels (canvas units below a scaling canvas)
  float margin = 16;           // from the top right corner
  float iconSize = 18;         // pixels, for a marker of size 1
  TextureRef background{"MinimapBack"};

  void onGui() override;
  // Screen pixels per unit of size, margin and icon size on this screen.
  float scaleOn(Vec2 screen) const;
  // The part of the screen its canvas lays out in (less an ad banner's strip on a fitted HUD).
  ScreenRect areaOn(Vec2 screen) const;

  template <class D>
  static void describe(D& d) {
    d.field("follow", &MinimapDisplay::follow).field("range", &MinimapDisplay::range);
    d.field("size", &MinimapDisplay::size).field("margin", &MinimapDisplay::margin);
    d.field("iconSize", &MinimapDisplay::iconSize).field("background", &MinimapDisplay::background);
  }

  // Where a world position lands on a map of `size` pixels whose top left corner is at `corner`, or
  // nothing when it is beyond the range.
  static bool project(Vec3 centre, Vec3 position, float range, Vec2 corner, float size, Vec2& out);
};

}  // namespace mh
