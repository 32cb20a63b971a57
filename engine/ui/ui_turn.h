#pragma once
// How a UI element is turned on the screen. An element turns with its object's rotation about its
// own z axis (counter-clockwise on the screen for a positive angle, as the world's z turn looks
// from the front), about its pivot, and everything inside it turns along. The layout places
// rectangles as if nothing were turned; the turn then maps those layout points to the screen:
// screen = R(angle) * point + shift.
#include <cmath>

#include "engine/core/math.h"

namespace mh {

struct UiTurn {
  float angle = 0;  // radians, counter-clockwise on the screen
  Vec2 shift{0};

  bool none() const { return angle == 0 && shift == Vec2(0); }

  // The point turned by `radians` in screen pixels (y down): counter-clockwise as seen.
  static Vec2 rotated(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
  }
  Vec2 apply(Vec2 layoutPoint) const { return rotated(layoutPoint, angle) + shift; }
  Vec2 undo(Vec2 screenPoint) const { return rotated(screenPoint - shift, -angle); }

  // This turn after an element's own turn of `radians` about `pivot` (a layout point).
  UiTurn then(float radians, Vec2 pivot) const {
    return {angle + radians, rotated(pivot - rotated(pivot, radians), angle) + shift};
  }
};

}  // namespace mh
