#include "game/combat/hazards.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"

namespace mh::game {

void DamageAreaC::onTriggerEntered(const Contact& contact) {
  if (contact.other->tag != "Player") return;
  if (auto* status = contact.other->get<StatusC>()) status->OnDamage(damage, 0);
}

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
