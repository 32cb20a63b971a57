/*
 * Compares an integer step variable with a set value, at start, on each frame or on request, and
 * hands a pass to passAction.
 */
#include "game/events/spawn_condition.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/events/step_variables.h"

namespace mh::game {

void SpawnCondition::onCreated() { StepVariables::restore(world()); }

void SpawnCondition::onFirstFrame() {
  if (checkFromStart) CheckCondition();
}

void SpawnCondition::onFrame() {
  if (keepUpdate && !stop) CheckCondition();
}

void SpawnCondition::CheckCondition() {
  // An object already on its way out must not pass a second time.
  if (object().removing()) return;
  if (varId < 0 || varId >= EventSetting::kVariables) {
    Log::line("SpawnCondition on " + object().path() + ": varId " + std::to_string(varId) +
              " is outside 0..299; nothing checked");
    stop = true;  // it would say so every frame
    return;
  }
  if (compareBy(int(condition), EventSetting::globalInt[size_t(varId)], conditionValue)) ConditionPass();
}

void SpawnCondition::ConditionPass() {
  // The braces fill SpawnTarget by position, so they must follow its field order.
  passAction(*this, {targetObject, targetTemplate, eventAction, sendMsgPass});
  if (destroyWhenPass) world().remove(object());
  // Only onFrame looks at stop; a direct call to CheckCondition still checks.
  if (stopCheckingWhenPass) stop = true;
}

}  // namespace mh::game
