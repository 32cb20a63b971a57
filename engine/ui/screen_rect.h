#pragma once
// A rectangle in screen pixels, origin at the top left, y down. Half-open: a point on the right or
// bottom edge belongs to the neighbour, so two buttons side by side never both take a touch.
#include <algorithm>

#include "engine/core/math.h"

namespace mh {

struct ScreenRect {
  Vec2 min{0};
  Vec2 max{0};

  static ScreenRect fromSize(Vec2 topLeft, Vec2 size) { return {topLeft, topLeft + size}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  ScreenRect intersect(const ScreenRect& o) const {
    ScreenRect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);  // no overlap: empty, not inside out
    return r;
  }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace mh
