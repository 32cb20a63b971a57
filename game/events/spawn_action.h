#pragma once
// What a condition trigger of the event steps' variables does once its condition holds, shared by
// SpawnCondition and SpawnConditionBool.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/reflect.h"

namespace mh {
class Component;
class SceneObject;
}  // namespace mh

namespace mh::game {

enum class SpawnAction { Spawn, Enable, Disable, Delete, None };

struct SpawnTarget {
  Handle<SceneObject> targetObject;  // what Enable, Disable, Delete and None act on
  TemplateRef targetTemplate;        // what Spawn copies
  SpawnAction eventAction = SpawnAction::Spawn;
  std::string sendMsgPass;
};

// The action, at `trigger`'s position and rotation for a spawn.
void passAction(Component& trigger, const SpawnTarget& what);

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::SpawnAction, "Spawn", "Enable", "Disable", "Delete", "None");
