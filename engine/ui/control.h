#pragma once
// Base of the UI elements that react to a pointer or finger: buttons, sliders, input fields, scroll
// views and the on-screen controls. The Ui system finds the control for a touch (the first enabled
// one on the touched element or above it), captures it for that pointer until release and calls
// these hooks. A control that is not interactable swallows the touch: nothing below gets it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/screen_rect.h"

namespace mh {

struct UiPointer {
  Vec2 position{0};       // now, screen pixels
  Vec2 pressPosition{0};  // where it went down
  Vec2 delta{0};          // since the last event of this pointer
  ScreenRect rect;        // the control's rectangle when it was pressed, screen pixels
  Vec2 scale{1};          // screen pixels per layout unit at the control
  bool over = false;      // on release: whether the pointer is still over this control
};

class UiControl : public Component {
 public:
  // Enabled and not switched off by its own interactable flag.
  virtual bool interactive() const { return isEnabled(); }
  // A press that starts moving inside a scroll view becomes a scroll of it when this is true.
  virtual bool yieldsToScroll() const { return false; }

  virtual void pointerPressed(const UiPointer&) {}
  virtual void pointerDragged(const UiPointer&) {}
  virtual void pointerReleased(const UiPointer&) {}
  // The control was hidden, disabled or removed while held, or a scroll took the touch over:
  // undo whatever a press holds.
  virtual void pointerCancelled() {}
};

}  // namespace mh
