#pragma once
// GlobalConditionC: the class-wide flags and event variables of the game's scripted events, and,
// per instance, a trigger that acts on a target once an event variable reaches a threshold.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

enum class EvAction { Spawn = 0, Enable = 1, Delete = 2, None = 3 };

class GlobalConditionC : public Component {
 public:
  // Class-wide state: lives for the whole run; scene loads do not reset it.
  static inline Handle<SceneObject> mainPlayer;
  static inline std::array<int, 20> eventVar{};
  static inline bool freezeAll = false;
  static inline bool freezePlayer = false;
  static inline bool interacting = false;
  static inline bool freezeCam = false;
  static inline int playerId = 0;

  int eventId = 1;
  int conditionValue = 1;
  Handle<SceneObject> targetObject;  // what Enable, Delete and None act on
  TemplateRef targetTemplate;        // what Spawn copies
  EvAction eventAction = EvAction::Spawn;
  std::string sendMsgTo;
  bool keepUpdate = false;
  bool checkFromStart = true;
  bool destroyWhenPass = true;

  void CheckCondition();

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("eventId", &GlobalConditionC::eventId)
        .field("conditionValue", &GlobalConditionC::conditionValue)
        .field("targetObject", &GlobalConditionC::targetObject)
        .field("targetTemplate", &GlobalConditionC::targetTemplate)
        .field("eventAction", &GlobalConditionC::eventAction)
        .field("sendMsgTo", &GlobalConditionC::sendMsgTo)
        .field("keepUpdate", &GlobalConditionC::keepUpdate)
        .field("checkFromStart", &GlobalConditionC::checkFromStart)
        .field("destroyWhenPass", &GlobalConditionC::destroyWhenPass);
    d.op("CheckCondition", &GlobalConditionC::CheckCondition);
  }

  // Puts the class-wide state back to its start values (tests; a new game run).
  static void resetGlobals();
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::EvAction, "Spawn", "Enable", "Delete", "None");
