#include "game/combat/ignore_player_collision.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/events/global_condition.h"

namespace mh::game {

void IgnorePlayerCollisionC::onFirstFrame() { IgnoreLion(); }

Sequence IgnorePlayerCollisionC::IgnoreLion() {
  // The lion may be made by the spawn marker in this same first frame; give it time to register.
  co_await seconds(0.2f);
  SceneObject* lion = GlobalConditionC::mainPlayer.get();
  if (!lion) co_return;
  Collider* lionCollider = lion->get<Collider>();
  Collider* own = object().get<Collider>();
  if (lionCollider && own) world().system<Physics>().ignoreCollision(*lionCollider, *own);
}

}  // namespace mh::game
