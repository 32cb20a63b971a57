#pragma once
// The camera of a line-up scene ("CreatureLineup", "LionHats"): lays the creatures out in a grid
// with as many columns as the window's shape suits (fewer in an upright window, so nothing is cut
// off) and pulls the camera back until the whole grid fits the view. It follows the window when it
// changes shape.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reflect.h"

namespace mh {

class LineupFraming : public Component {
 public:
  std::vector<Handle<SceneObject>> creatures;  // in reading order
  int columns = 4;                             // in a window wider than it is tall
  int uprightColumns = 2;                      // in one taller than it is wide
  Vec2 spacing{2, 2.5f};                       // between columns and between rows, metres
  float pitch = 25;                            // the camera looks down this many degrees
  float uprightPitch = 35;                     // in an upright window
  float height = 1.2f;                         // of the tallest creature, to keep in view

  void onFrame() override { frame(); }

  template <class D>
  static void describe(D& d) {
    d.field("creatures", &LineupFraming::creatures).field("columns", &LineupFraming::columns);
    d.field("uprightColumns", &LineupFraming::uprightColumns).field("spacing", &LineupFraming::spacing);
    d.field("pitch", &LineupFraming::pitch).field("uprightPitch", &LineupFraming::uprightPitch);
    d.field("height", &LineupFraming::height);
  }

  // Places the creatures and the camera for a view of `aspect` (width over height).
  void frame(float aspect);

 private:
  void frame();
  float framed_ = 0;
};

}  // namespace mh
