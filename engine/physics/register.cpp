/*
 * Puts seven physics components into the global TypeRegistry, each under a string equal to its
 * class name; of the colliders only the concrete kinds are added, not the Collider base.
 */
#include "engine/physics/register.h"

#include "engine/core/reflect.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"

namespace mh {

void registerPhysicsTypes() {
  auto& types = TypeRegistry::global();
  types.add<BoxCollider>("BoxCollider");
  types.add<SphereCollider>("SphereCollider");
  types.add<CapsuleCollider>("CapsuleCollider");
  types.add<HeightFieldCollider>("HeightFieldCollider");
  types.add<MeshCollider>("MeshCollider");
  types.add<Rigidbody>("Rigidbody");
  types.add<CharacterMover>("CharacterMover");
}

}  // namespace mh
