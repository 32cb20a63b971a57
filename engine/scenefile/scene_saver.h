#pragma once
// Scene objects written back as file descriptions: for round trips and the inspector. Loading what
// these write gives objects with the same names, tags, transforms, components and fields.
#include "engine/core/world.h"
#include "engine/scenefile/json_value.h"

namespace mh {

// `object` and everything below it. References are written as `pathOf` names their targets.
Json saveObject(const SceneObject& object, const PathOf& pathOf);
// Every root object of the world, as a scene file; references are paths from the roots.
Json saveScene(const World& world);
// A component's type and configured fields; null for a type that is not registered.
Json saveComponent(const Component& component, const PathOf& pathOf);

}  // namespace mh
