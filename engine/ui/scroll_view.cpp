#include "engine/ui/scroll_view.h"

#include <cmath>

namespace mh {

void ScrollView::clampOffset(Vec2 contentSize, Vec2 viewSize) {
  maxOffset_ = glm::max(contentSize - viewSize, Vec2(0));
  if (!horizontal) maxOffset_.x = 0;
  if (!vertical) maxOffset_.y = 0;
  if (std::isnan(offset.x)) offset.x = 0;  // a script's 0 / 0
  if (std::isnan(offset.y)) offset.y = 0;
  offset = glm::clamp(offset, Vec2(0), maxOffset_);
}

void ScrollView::pointerDragged(const UiPointer& p) {
  if (p.scale.x <= 0 || p.scale.y <= 0) return;
  // The content follows the finger: dragging up shows what is further down.
  offset -= p.delta / p.scale;
  offset = glm::clamp(offset, Vec2(0), maxOffset_);
}

}  // namespace mh
