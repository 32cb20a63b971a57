/*
 * Decides whether a landing hurts, and if so passes the damage percentage to the status and spawns
 * the hit effect.
 */
#include "game/combat/fall_damage.h"

#include "engine/core/world.h"
#include "game/combat/status.h"

namespace mh::game {

int FallDamage::damagePercent(float airborneSeconds) const {
  // Half of minSurviveFall is forgiven and the fraction cut off: 1.5 s gives (1.5 - 0.225) * 30 =
  // 38.25, so 38.
  return int((airborneSeconds - 0.5f * minSurviveFall) * float(damageForSeconds));
}

bool FallDamage::Landed(StatusC& status, float airborneSeconds, float fallStartHeight, float landingHeight) const {
  if (!enable || airborneSeconds <= minSurviveFall) return false;
  if (landingHeight >= fallStartHeight - surviveHeight) return false;
  status.FallingDamage(damagePercent(airborneSeconds));
  if (!hitEffect.empty()) {
    const Transform& t = status.transform();
    status.world().instantiate(hitEffect, t.position(), t.rotation());
  }
  return true;
}

}  // namespace mh::game
