#pragma once
// Places the element's active children in a grid of equal cells, row by row from the top left,
// instead of by their own anchors. With `columns` 0 a row holds as many cells as fit the width.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/ui/screen_rect.h"

namespace mh {

class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Vec2 padding{0, 0};  // from the left and top edges
  int32_t columns = 0;
  bool centre = false;  // the columns sit in the middle of the width left after the padding

  // Columns used inside a rectangle `width` layout units wide.
  int columnsFor(float width) const;
  // Rectangle of cell `index` inside `area` (pixels), `scale` pixels per unit.
  ScreenRect cell(const ScreenRect& area, int index, Vec2 scale) const;
  // Layout units that `count` cells take inside a rectangle `width` units wide, padding included.
  Vec2 extent(int count, float width) const;

  template <class D>
  static void describe(D& d) {
    d.field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("padding", &GridLayout::padding)
        .field("columns", &GridLayout::columns)
        .field("centre", &GridLayout::centre);
  }
};

}  // namespace mh
