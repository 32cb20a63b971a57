#include "game/events/set_animation_speed.h"

#include "engine/anim/clip_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace mh::game {

void SetAnimationSpeedC::onFirstFrame() {
  SceneObject* m = model.get();
  if (!m) {
    Log::line("Please assign the model");
    return;
  }
  auto* anim = m->get<ClipAnimation>();
  // An empty slot, no clips at all or a name the model lacks ends the list there.
  for (const ClipRef& clip : animations) {
    AnimationState* state = (anim && !clip.empty()) ? anim->state(clip.name) : nullptr;
    if (!state) break;
    state->speed = speed;
  }
}

}  // namespace mh::game
