#pragma once
// A push button: a press and a release over it make a click, which calls its bindings in order.
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/control.h"

namespace mh {

class Button : public UiControl {
 public:
  bool interactable = true;
  Bindings onClick;

  // Calls the bindings now, as a click would (the Ui checks interactable before it gets here).
  void click();

  bool interactive() const override { return isEnabled() && interactable; }
  bool yieldsToScroll() const override { return true; }
  void pointerReleased(const UiPointer& p) override {
    if (p.over) click();
  }

  template <class D>
  static void describe(D& d) {
    d.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
  }
};

}  // namespace mh
