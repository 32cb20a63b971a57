#pragma once
// SpawnCondition: watches one of the event steps' integer variables and, once it meets its
// condition, spawns, enables, disables, deletes or messages an object.
//
// The type and field names are bound by scene files; keep them as they are.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/events/event_setting.h"
#include "game/events/spawn_action.h"

namespace mh::game {

class SpawnCondition : public Component {
 public:
  using EvAction = SpawnAction;
  using ConditionsChecker = ConditionChecker;

  int varId = 1;
  int conditionValue = 1;
  Handle<SceneObject> targetObject;
  TemplateRef targetTemplate;
  EvAction eventAction = EvAction::Spawn;
  std::string sendMsgPass;
  ConditionsChecker condition = ConditionsChecker::GreaterOrEqual;
  bool keepUpdate = false;
  bool checkFromStart = true;
  bool stopCheckingWhenPass = true;
  bool destroyWhenPass = false;
  bool stop = false;
  std::string note;

  void CheckCondition();
  void ConditionPass();

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("varId", &SpawnCondition::varId).field("conditionValue", &SpawnCondition::conditionValue);
    d.field("targetObject", &SpawnCondition::targetObject).field("targetTemplate", &SpawnCondition::targetTemplate);
    d.field("eventAction", &SpawnCondition::eventAction).field("sendMsgPass", &SpawnCondition::sendMsgPass);
    d.field("condition", &SpawnCondition::condition).field("keepUpdate", &SpawnCondition::keepUpdate);
    d.field("checkFromStart", &SpawnCondition::checkFromStart);
    d.field("stopCheckingWhenPass", &SpawnCondition::stopCheckingWhenPass);
    d.field("destroyWhenPass", &SpawnCondition::destroyWhenPass).field("stop", &SpawnCondition::stop);
    d.field("note", &SpawnCondition::note);
    d.op("CheckCondition", &SpawnCondition::CheckCondition).op("ConditionPass", &SpawnCondition::ConditionPass);
  }
};

}  // namespace mh::game
