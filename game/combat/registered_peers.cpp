/*
 * Reaches components through the type registry and reflection, so their classes need no include
 * here. Both setFieldOf and shakeFollowCamera start from findComponentNamed. A missing object or
 * component ends the call quietly, while a component that refuses the field or operation is
 * logged.
 */
#include "game/combat/registered_peers.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace mh::game {

Component* findComponentNamed(SceneObject& object, std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::global().find(typeName);
  // An unregistered name ends here; otherwise null would match a component whose own type has no
  // registration.
  if (!type) return nullptr;
  for (auto& c : object.components())
    if (TypeRegistry::global().of(*c) == type) return c.get();
  return nullptr;
}

bool setFieldOf(SceneObject& object, std::string_view typeName, std::string_view field, const Value& value) {
  Component* c = findComponentNamed(object, typeName);
  if (!c) return false;
  std::string error;
  if (setField(*c, field, value, &error)) return true;
  Log::line(std::string(typeName) + " on " + object.path() + ": " + error);
  return false;
}

SceneObject* mainCameraObject(World& world) { return world.findWithTag("MainCamera"); }

void shakeFollowCamera(World& world, float strength, float duration) {
  SceneObject* camera = mainCameraObject(world);
  if (!camera) return;
  Component* follow = findComponentNamed(*camera, kFollowCameraType);
  if (!follow) return;
  const TypeInfo* type = TypeRegistry::global().of(*follow);
  const OpInfo* shake = type->op("Shake");
  // Strength 0.5 for 2 seconds travels as the vector (0.5, 2, 0).
  if (!shake || !shake->call(type->self(*follow), Value(Vec3{strength, duration, 0})))
    Log::line(std::string(kFollowCameraType) + " on " + camera->path() + " takes no \"Shake\" with a vector");
}

}  // namespace mh::game
