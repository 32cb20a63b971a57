#include "game/events/event_skipper.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/events/event_activator.h"

namespace mh::game {

void EventSkipper::SkipEvents() {
  for (EventActivator* a : EventActivator::freezing())
    if (a->holdsFreeze()) a->Skip();  // skipping one may end another
}

void EventSkipper::onAfterFrame() {
  const bool any = !EventActivator::freezing().empty();
  const Input& in = world().system<Input>();
  if (any && in.buttonDown("Skip")) SkipEvents();
  if (SceneObject* b = button.get()) {
    const bool show = !EventActivator::freezing().empty();
    if (b->activeSelf() != show) b->setActive(show);
  }
}

}  // namespace mh::game
