#pragma once
// What a component learns when a collider enters or leaves its trigger volume or touches it.
#include "engine/core/math.h"

namespace mh {

class SceneObject;
class Component;

struct Contact {
  SceneObject* other = nullptr;        // the object on the other side
  Component* otherCollider = nullptr;  // its collider
  Component* ownCollider = nullptr;    // the collider of the receiving object that was touched
  Vec3 point{0};                       // a contact point in world space (collisions)
  Vec3 normal{0};                      // pointing from the other collider towards this one
};

}  // namespace mh
