#pragma once
// What "back" means on a screen or panel: Escape or the gamepad's "Cancel" button calls the
// bindings of the topmost shown CancelAction (a panel's close, a scene's back button).
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh {

class CancelAction : public Component {
 public:
  Bindings onCancel;

  template <class D>
  static void describe(D& d) {
    d.field("onCancel", &CancelAction::onCancel);
  }
};

}  // namespace mh
