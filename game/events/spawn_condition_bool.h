#pragma once
// SpawnConditionBool: watches one of the event steps' boolean variables and, once it has the
// wanted value, spawns, enables, disables, deletes or messages an object; it can also hide the
// object while the value differs.
//
// The type and field names are bound by scene files; keep them as they are.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/events/spawn_action.h"

namespace mh::game {

class SpawnConditionBool : public Component {
 public:
  using EvAction = SpawnAction;

  int boolId = 1;
  bool condition = true;
  Handle<SceneObject> targetObject;
  TemplateRef targetTemplate;
  EvAction eventAction = EvAction::Spawn;
  std::string sendMsgPass;
  bool keepUpdate = false;
  bool checkFromStart = true;
  bool stopCheckingWhenPass = true;
  bool destroyWhenPass = false;
  bool disableWhenFail = false;
  bool stop = false;
  std::string note;

  void CheckCondition();
  void ConditionPass();

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("boolId", &SpawnConditionBool::boolId).field("condition", &SpawnConditionBool::condition);
    d.field("targetObject", &SpawnConditionBool::targetObject);
    d.field("targetTemplate", &SpawnConditionBool::targetTemplate);
    d.field("eventAction", &SpawnConditionBool::eventAction).field("sendMsgPass", &SpawnConditionBool::sendMsgPass);
    d.field("keepUpdate", &SpawnConditionBool::keepUpdate).field("checkFromStart", &SpawnConditionBool::checkFromStart);
    d.field("stopCheckingWhenPass", &SpawnConditionBool::stopCheckingWhenPass);
    d.field("destroyWhenPass", &SpawnConditionBool::destroyWhenPass);
    d.field("disableWhenFail", &SpawnConditionBool::disableWhenFail).field("stop", &SpawnConditionBool::stop);
    d.field("note", &SpawnConditionBool::note);
    d.op("CheckCondition", &SpawnConditionBool::CheckCondition).op("ConditionPass", &SpawnConditionBool::ConditionPass);
  }
};

}  // namespace mh::game
