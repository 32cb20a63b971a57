/*
 * Compares a boolean step variable with the wanted value, at start, on each frame or on request,
 * and hands a pass to passAction.
 */
#include "game/events/spawn_condition_bool.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/events/event_setting.h"
#include "game/events/step_variables.h"

namespace mh::game {

void SpawnConditionBool::onCreated() { StepVariables::restore(world()); }

void SpawnConditionBool::onFirstFrame() {
  if (checkFromStart) CheckCondition();
}

void SpawnConditionBool::onFrame() {
  if (keepUpdate && !stop) CheckCondition();
}

void SpawnConditionBool::CheckCondition() {
  if (object().removing()) return;
  if (boolId < 0 || boolId >= EventSetting::kVariables) {
    Log::line("SpawnConditionBool on " + object().path() + ": boolId " + std::to_string(boolId) +
              " is outside 0..299; nothing checked");
    stop = true;  // it would say so every frame
    return;
  }
  if (EventSetting::globalBoolean[size_t(boolId)] == condition) {
    ConditionPass();
  } else if (disableWhenFail) {
    // A later pass does not show the target again by itself; that takes eventAction Enable.
    if (SceneObject* t = targetObject.get()) t->setActive(false);
  }
}

void SpawnConditionBool::ConditionPass() {
  passAction(*this, {targetObject, targetTemplate, eventAction, sendMsgPass});
  if (destroyWhenPass) world().remove(object());
  // With this off and keepUpdate on, the action repeats on every frame while the value matches.
  // With it on, the first pass also ends the per-frame hiding.
  if (stopCheckingWhenPass) stop = true;
}

}  // namespace mh::game
