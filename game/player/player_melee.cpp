/*
 * Copies one lion's melee numbers into the bullet beside it, once, on the first frame. The stored
 * player index picks the entry from each list, replacing whatever myPlayer the scene set.
 */
#include "game/player/player_melee.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/combat/bullet_status.h"
#include "game/keys/keys.h"
#include "game/player/per_lion.h"

namespace mh::game {

void PlayerMelee::onFirstFrame() {
  myPlayer = world().system<Prefs>().get(keys::kPlayerIndex);
  BulletStatusC* bullet = object().get<BulletStatusC>();
  if (!bullet) {
    Log::line("PlayerMelee on " + object().path() + ": no BulletStatusC to load");
    return;
  }
  // When perLion yields no value, the bullet keeps the number it already had.
  if (auto v = perLion(damageMin, myPlayer, *this, "damageMin")) bullet->damage = *v;
  if (auto v = perLion(damageMax, myPlayer, *this, "damageMax")) bullet->damageMax = *v;
  if (auto v = perLion(drainHp, myPlayer, *this, "drainHp")) bullet->drainHp = *v;
}

}  // namespace mh::game
