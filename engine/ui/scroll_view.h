#pragma once
// A window onto a larger content element (one of its children). `offset` is how far the content is
// scrolled, in layout units, x to the right and y down; the layout keeps it between 0 and the
// content's overhang, so it never shows space past either end. Children are clipped to the view.
// Dragging inside the view scrolls it, also when the drag starts on a button in the content.
#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/ui/control.h"

namespace mh {

class ScrollView : public UiControl {
 public:
  Handle<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  Vec2 offset{0, 0};

  // Keeps `offset` within the overhang of a `contentSize` content in a `viewSize` view (units).
  void clampOffset(Vec2 contentSize, Vec2 viewSize);
  Vec2 maxOffset() const { return maxOffset_; }

  void pointerDragged(const UiPointer& p) override;

  template <class D>
  static void describe(D& d) {
    d.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("offset", &ScrollView::offset);
  }

 private:
  Vec2 maxOffset_{0, 0};
};

}  // namespace mh
