/*
 * Each frame, lets the player skip freezing events, then matches the HUD objects to what is still
 * frozen.
 */
#include "game/events/event_skipper.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/events/event_activator.h"
#include "game/events/global_condition.h"

namespace mh::game {

void EventSkipper::SkipEvents() {
  for (EventActivator* a : EventActivator::freezing())
    if (a->holdsFreeze()) a->Skip();  // skipping one may end another
}

namespace {
void showIf(const Handle<SceneObject>& o, bool show) {
  // Calls setActive() only on a real change, since this runs every frame.
  if (SceneObject* raw = o.get(); raw && raw->activeSelf() != show) raw->setActive(show);
}
}  // namespace

void EventSkipper::onAfterFrame() {
  const Input& in = world().system<Input>();
  if (!EventActivator::freezing().empty() && in.buttonDown("Skip")) SkipEvents();
  // Asked again after SkipEvents(), so the HUD follows in the same frame.
  const bool frozen = !EventActivator::freezing().empty();
  showIf(button, frozen);
  showIf(offers, !frozen);
  showIf(touchControls, !GlobalConditionC::freezeAll);
}

}  // namespace mh::game
