/*
 * PlayAnim acts on whichever panel is current, so BarFunc switches by calling it on both sides of
 * the index change.
 */
#include "game/level-play/active_bars.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace mh::game {

void ActiveBarsC::BarFunc(int index) {
  PlayAnim("Back");
  CurrentActiveBar = index;
  PlayAnim("Next");
}

void ActiveBarsC::PlayAnim(const std::string& anim) {
  // A bad index is logged but stays current, so the next switch skips its "Back" too.
  if (CurrentActiveBar < 0 || size_t(CurrentActiveBar) >= PlayerBars.size()) {
    Log::line("ActiveBarsC: no panel at index " + std::to_string(CurrentActiveBar));
    return;
  }
  if (SceneObject* panel = PlayerBars[size_t(CurrentActiveBar)].get())
    if (auto* animator = panel->get<Animator>()) animator->play(anim);
}

}  // namespace mh::game
