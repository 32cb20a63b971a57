/*
 * Looks up the model's animation once, on the first frame, and adds the bone as a mixing transform
 * to the listed clips' states.
 */
#include "game/events/upper_body_animation_mix.h"

#include "engine/anim/clip_animation.h"
#include "engine/core/world.h"
#include "game/events/event_peers.h"

namespace mh::game {

void UpperBodyAnimationMixC::onFirstFrame() {
  SceneObject* model = mainModel.get();
  if (!model)
    if (const auto& status = EventPeers::get().statusModel) model = status(object());
  auto* anim = model ? model->get<ClipAnimation>() : nullptr;
  if (!anim) return;
  for (const ClipRef& clip : animationFile) {
    // The first empty entry ends the list; clips after it are not reached.
    if (clip.empty()) break;
    if (AnimationState* state = anim->state(clip.name)) state->addMixingTransform(upperBody);
  }
}

}  // namespace mh::game
