#include "engine/ui/rect_transform.h"

namespace mh {

ScreenRect RectTransform::place(const ScreenRect& parent, Vec2 scale) const {
  const Vec2 span = parent.size();
  const Vec2 lo = parent.min + anchorMin * span;
  const Vec2 hi = parent.min + anchorMax * span;
  const Vec2 offset = position * scale;
  const Vec2 extra = size * scale;
  // The pivot lands on the anchors' point at the pivot's fraction, moved by `position`; the extra
  // size spreads around the pivot in the same proportion.
  return {lo + offset - extra * pivot, hi + offset + extra * (Vec2(1) - pivot)};
}

}  // namespace mh
