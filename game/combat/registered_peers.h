#pragma once
// Components that combat code only talks to and does not depend on: the follow camera and the
// companion AI. They are reached by their registered type names, so spawning and carriers build
// and run without them, and nothing happens while no such component is on the object.
#include <string_view>

#include "engine/core/value.h"

namespace mh {
class Component;
class SceneObject;
class World;
}  // namespace mh

namespace mh::game {

inline constexpr std::string_view kFollowCameraType = "ARPGcameraC";
inline constexpr std::string_view kCompanionType = "AIfriendC";

// First component on `object` whose registered type is `typeName`, or null.
Component* findComponentNamed(SceneObject& object, std::string_view typeName);

// Sets `field` of that component; false when there is no such component or field.
bool setFieldOf(SceneObject& object, std::string_view typeName, std::string_view field, const Value& value);

// The main camera: the first active object tagged "MainCamera", or null.
SceneObject* mainCameraObject(World& world);

// Shakes the main camera when it carries the follow camera. The camera offers its shake by name as
// "Shake" with one vector argument: (strength, duration in seconds, unused).
void shakeFollowCamera(World& world, float strength, float duration);

}  // namespace mh::game
