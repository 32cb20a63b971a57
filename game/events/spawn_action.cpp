/*
 * Carries out one configured action for a condition trigger, either copying a template or acting
 * on an existing object. The optional message goes to that copy or object, except on Delete, which
 * sends none.
 */
#include "game/events/spawn_action.h"

#include "engine/core/world.h"

namespace mh::game {

void passAction(Component& trigger, const SpawnTarget& what) {
  World& world = trigger.world();
  SceneObject* target = what.targetObject.get();
  auto message = [&](SceneObject& to) {
    if (!what.sendMsgPass.empty()) to.send(what.sendMsgPass);
  };
  switch (what.eventAction) {
    case SpawnAction::Spawn:
      if (!what.targetTemplate.empty())
        if (SceneObject* copy =
                world.instantiate(what.targetTemplate, trigger.transform().position(), trigger.transform().rotation()))
          message(*copy);
      break;
    case SpawnAction::Enable:
      if (!target) break;
      // Activation comes before the message, and Disable below reverses the order, so the object
      // is active in both cases when the message is sent.
      target->setActive(true);
      message(*target);
      break;
    case SpawnAction::Disable:
      if (!target) break;
      message(*target);
      target->setActive(false);
      break;
    case SpawnAction::Delete:
      if (target) world.remove(*target);
      break;
    case SpawnAction::None:
      if (target) message(*target);
      break;
  }
}

}  // namespace mh::game
