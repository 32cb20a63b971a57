#pragma once
// Shows parts of a button only while the button on the same object is interactable (the glow and
// caption of a day that can be claimed), and others only while it is not (the shade over a locked
// button). Checked every frame, so it follows whatever switches the button.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class InteractableLook : public Component {
 public:
  std::vector<Handle<SceneObject>> shownWhileInteractable;
  std::vector<Handle<SceneObject>> shownWhileLocked;

  void onFrame() override { apply(); }
  void onFirstFrame() override { apply(); }
  void apply();

  template <class D>
  static void describe(D& d) {
    d.field("shownWhileInteractable", &InteractableLook::shownWhileInteractable);
    d.field("shownWhileLocked", &InteractableLook::shownWhileLocked);
  }
};

}  // namespace mh
