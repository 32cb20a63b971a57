/*
 * Works out where equal cells go in layout units and turns the result into pixels only at the end.
 * cell() and extent() both take their column count from columnsFor(), so the measured size matches
 * the placed cells as long as both get the same width.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace mh {

int GridLayout::columnsFor(float width) const {
  if (columns > 0) return columns;
  const float pitch = cellSize.x + spacing.x;
  if (pitch <= 0 || !(width > 0)) return 1;
  // The last cell needs no spacing after it, so one is added back: width 320, cell 100, spacing 10
  // gives floor(330 / 110) = 3.
  const float fit = std::floor((width - padding.x + spacing.x) / pitch);
  return int(std::clamp(fit, 1.0f, 100000.0f));
}

ScreenRect GridLayout::cell(const ScreenRect& area, int index, Vec2 scale) const {
  // An element shrunk to nothing (a pop-in animation at scale 0) still gets a column count.
  const float width = scale.x > 0 ? area.size().x / scale.x : 0;
  const int cols = columnsFor(width);
  const Vec2 at{float(index % cols), float(index / cols)};
  Vec2 topLeft = area.min + (padding + at * (cellSize + spacing)) * scale;
  if (centre) {
    const float used = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    topLeft.x += std::max(0.0f, width - padding.x - used) * 0.5f * scale.x;
  }
  return ScreenRect::fromSize(topLeft, cellSize * scale);
}

Vec2 GridLayout::extent(int count, float width) const {
  if (count <= 0) return padding;
  const int perRow = columnsFor(width);
  const int cols = std::min(perRow, count);
  // Rounds up: 7 cells at 3 per row take (7 + 2) / 3 = 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  return padding + Vec2{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

}  // namespace mh
