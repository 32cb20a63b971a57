#pragma once
// An on-screen button that works like a key: it holds the input button `buttonName` from the moment
// a finger goes down on it until that finger lifts (wherever it lifts) or the button is hidden, and
// calls onPress and onRelease at those moments. Either part may be left empty.
#include <string>

#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/control.h"

namespace mh {

class TouchButton : public UiControl {
 public:
  std::string buttonName;
  bool interactable = true;
  Bindings onPress;
  Bindings onRelease;

  bool held() const { return held_; }

  bool interactive() const override { return isEnabled() && interactable; }
  void pointerPressed(const UiPointer&) override { press(); }
  void pointerReleased(const UiPointer&) override { release(); }
  void pointerCancelled() override { release(); }
  void onDisabled() override { release(); }

  template <class D>
  static void describe(D& d) {
    d.field("buttonName", &TouchButton::buttonName)
        .field("interactable", &TouchButton::interactable)
        .field("onPress", &TouchButton::onPress)
        .field("onRelease", &TouchButton::onRelease);
  }

 private:
  void press();
  void release();
  bool held_ = false;
};

}  // namespace mh
