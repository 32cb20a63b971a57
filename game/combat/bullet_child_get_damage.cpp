/*
 * Copies damage and side from the carrier on `master` once, on the first frame; unless both
 * carriers exist, this one keeps its own values.
 */
#include "game/combat/bullet_child_get_damage.h"

#include "game/combat/bullet_status.h"

namespace mh::game {

void BulletChildGetDamageC::onFirstFrame() {
  auto* carrier = object().get<BulletStatusC>();
  SceneObject* parent = master.get();
  auto* parentCarrier = parent ? parent->get<BulletStatusC>() : nullptr;
  if (!carrier || !parentCarrier) return;
  carrier->totalDamage = parentCarrier->totalDamage;
  carrier->shooterTag = parentCarrier->shooterTag;
}

}  // namespace mh::game
