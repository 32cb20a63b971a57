#include "engine/ui/interactable_look.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace mh {

void InteractableLook::apply() {
  const Button* button = object().get<Button>();
  const bool live = button && button->interactive();
  for (const Handle<SceneObject>& part : shownWhileInteractable)
    if (SceneObject* o = part.get(); o && o->activeSelf() != live) o->setActive(live);
}

}  // namespace mh
