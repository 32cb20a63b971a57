/*
 * Reads the button on the same object and switches two lists of objects to opposite states to
 * match it.
 */
#include "engine/ui/interactable_look.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace mh {

void InteractableLook::apply() {
  const Button* button = object().get<Button>();
  // No button counts as locked.
  const bool live = button && button->interactive();
  // Runs every frame, so setActive() is called only on a real change.
  auto show = [](const std::vector<Handle<SceneObject>>& parts, bool on) {
    for (const Handle<SceneObject>& part : parts)
      if (SceneObject* o = part.get(); o && o->activeSelf() != on) o->setActive(on);
  };
  show(shownWhileInteractable, live);
  show(shownWhileLocked, !live);
}

}  // namespace mh
