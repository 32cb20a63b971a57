/*
 * Turns a component's object towards a target's current position; LookAt calls it every frame.
 */
#include "game/level-play/look_at.h"

#include "engine/core/scene_object.h"

namespace mh::game {

void faceTarget(Component& self, const Handle<SceneObject>& target) {
  if (SceneObject* t = target.get()) self.transform().lookAt(t->transform().position(), kUp);
}

}  // namespace mh::game
