/*
 * Runs once as a summoning step and then removes its own object. The summoner is the shooter of
 * the carrier on the same object, and its attack controller remembers the current pet. The old pet
 * goes before the new one is created, linked to its master and optionally scaled.
 */
#include "game/combat/spawn_pet.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/bullet_status.h"
#include "game/combat/registered_peers.h"

namespace mh::game {

void SpawnPetC::onFirstFrame() {
  auto* carrier = object().get<BulletStatusC>();
  SceneObject* summoner = carrier ? carrier->shooter.get() : nullptr;
  if (!summoner) {
    Log::line("SpawnPetC on " + object().path() + " has no summoner: no carrier with a shooter");
    world().remove(object());
    return;
  }
  auto* controller = summoner->get<AttackTriggerC>();
  if (SceneObject* oldPet = controller ? controller->pet.get() : nullptr) {
    // Death rather than plain removal lets the old pet's death message and body happen.
    if (auto* status = oldPet->get<StatusC>())
      status->Death();
    else
      world().remove(*oldPet);
  }
  const Vec3 at = transform().position() + Vec3{0, additionY, 0};
  SceneObject* pet = world().instantiate(petPrefab, at, summoner->transform().rotation());
  if (pet) {
    setFieldOf(*pet, kCompanionType, "master", Value(summoner));
    if (controller) controller->pet = pet;
    if (autoSetLvStatus) {
      // A summoner without a status leaves the configured currentLv in use.
      if (auto* summonerStatus = summoner->get<StatusC>()) currentLv = summonerStatus->level;
      CalculateStatLv(pet);
    }
  }
  world().remove(object());
}

// Each part is truncated separately. For low 5, high 50, level 50 of 100: 250 / 99 = 2 plus 2450 /
// 99 = 24 gives 26. A maxLevel of 1 would divide by zero, hence the test.
int SpawnPetC::interpolate(int low, int high) {
  const int d = maxLevel - 1;
  min = d == 0 ? 0 : (maxLevel - currentLv) * low / d;
  max = d == 0 ? 0 : (currentLv - 1) * high / d;
  return min + max;
}

void SpawnPetC::CalculateStatLv(SceneObject* pet) {
  StatusC* status = pet ? pet->get<StatusC>() : nullptr;
  if (!status) return;
  status->atk = interpolate(minStatus.atk, maxStatus.atk);
  status->def = interpolate(minStatus.def, maxStatus.def);
  status->matk = interpolate(minStatus.matk, maxStatus.matk);
  status->mdef = interpolate(minStatus.mdef, maxStatus.mdef);
  const int health = interpolate(minStatus.maxHealth, maxStatus.maxHealth);
  status->maxHealth = float(health);
  status->health = health;
  const int mana = interpolate(minStatus.maxMana, maxStatus.maxMana);
  status->maxMana = mana;
  status->mana = mana;
}

}  // namespace mh::game
