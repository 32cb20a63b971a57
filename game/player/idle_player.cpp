#include "game/player/idle_player.h"

#include <string>

#include "engine/anim/clip_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace mh::game {

Sequence IdlePlayerC::MyANim() {
  // One run loops for the whole show. Calling itself again at the end would also work (the new
  // run starts before this one ends) but reads as recursion and allocates a new run every cycle.
  for (;;) {
    show(AnimIndex);
    co_await seconds(kIdleTime);
    AnimIndex = 1;
    show(1);
    if (AudioSource* howl = Howling.get()) howl->setEnabled(true);
    co_await seconds(kHowlTime);
    if (AudioSource* howl = Howling.get()) howl->setEnabled(false);
    AnimIndex = 0;
  }
}

void IdlePlayerC::show(int index) {
  if (index < 0 || size_t(index) >= p_Anims.size()) {
    Log::line("IdlePlayerC on " + object().path() + ": no clip at index " + std::to_string(index));
    return;
  }
  if (auto* anim = object().get<ClipAnimation>()) anim->crossFade(p_Anims[size_t(index)].name);
}

}  // namespace mh::game
