#pragma once
// Where a UI element sits inside its parent's rectangle. All in the parent's space with the origin
// at the top left and y down: anchors are fractions of the parent (0, 0) top left to (1, 1) bottom
// right, the pivot a fraction of the element itself, position and size in layout units (scaled to
// pixels by the canvas).
//
// With both anchors at one point, `size` is the element's size and `position` moves its pivot away
// from that point. With anchors apart, the element stretches with the parent: its size is the
// anchors' span plus `size` (so size (0, 0) fills the span exactly, (-20, 0) leaves 10 each side).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/ui/screen_rect.h"

namespace mh {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
  // The fewest screen pixels per layout unit this element (and everything in it) is laid out at,
  // however small the canvas scales: a touch control stays big enough for a finger. Its offset
  // from its anchors grows with it, so a control anchored to a corner grows away from that
  // corner. 0: no floor.
  float minScale = 0;

  // This element's rectangle in screen pixels, inside `parent` (pixels), `scale` pixels per unit.
  ScreenRect place(const ScreenRect& parent, Vec2 scale) const;

  template <class D>
  static void describe(D& d) {
    d.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("position", &RectTransform::position)
        .field("size", &RectTransform::size)
        .field("minScale", &RectTransform::minScale);
  }
};

}  // namespace mh
