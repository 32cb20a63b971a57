/*
 * Compares a shared event variable with a threshold and acts on a target or template when it is
 * reached. The first frame, later frames with keepUpdate, and outside callers all go through
 * CheckCondition(), which then removes its own object if destroyWhenPass is set.
 */
#include "game/events/global_condition.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace mh::game {

void GlobalConditionC::resetGlobals() {
  mainPlayer.reset();
  eventVar.fill(0);
  freezeAll = freezePlayer = interacting = freezeCam = false;
  playerId = 0;
}

void GlobalConditionC::onFirstFrame() {
  if (checkFromStart) CheckCondition();
}

void GlobalConditionC::onFrame() {
  if (keepUpdate) CheckCondition();
}

void GlobalConditionC::CheckCondition() {
  // A trigger that has passed is gone for good, even before its removal takes effect.
  if (object().removing()) return;
  if (eventId < 0 || eventId >= int(eventVar.size())) {
    Log::line("GlobalConditionC on " + object().path() + ": eventId " + std::to_string(eventId) +
              " is outside 0..19; nothing checked");
    return;
  }
  // Reaching the value is enough: with conditionValue 2, both 2 and 5 pass.
  if (eventVar[size_t(eventId)] < conditionValue) return;

  SceneObject* target = targetObject.get();
  switch (eventAction) {
    case EvAction::Spawn:
      if (!targetTemplate.empty()) {
        SceneObject* copy = world().instantiate(targetTemplate, transform().position(), transform().rotation());
        if (copy && !sendMsgTo.empty()) copy->send(sendMsgTo);
      }
      break;
    case EvAction::Enable:
      if (target) {
        target->setActive(true);
        if (!sendMsgTo.empty()) target->send(sendMsgTo);
      }
      break;
    case EvAction::Delete:
      if (target) world().remove(*target);
      break;
    case EvAction::None:
      if (target && !sendMsgTo.empty()) target->send(sendMsgTo);
      break;
  }
  // If the object stays and keepUpdate is on, the action repeats every frame while the variable is
  // high enough.
  if (destroyWhenPass) world().remove(object());
}

}  // namespace mh::game
