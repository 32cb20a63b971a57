#include "game/combat/teleporter.h"

#include "engine/core/world.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"

namespace mh::game {

void TeleporterC::onTriggerEntered(const Contact& contact) {
  SceneObject& lion = *contact.other;
  if (lion.tag != "Player") return;
  if (!allowMountEnter && GlobalConditionC::freezePlayer) return;
  if (auto* status = lion.get<StatusC>()) status->spawnPointName = spawnPointName;
  // The lion and the camera that follows it are what goes on to the next map.
  lion.keepAcrossLoads();
  if (SceneObject* camera = AttackTriggerC::Maincam.get()) camera->keepAcrossLoads();
  ChangeMap();
}

void TeleporterC::ChangeMap() {
  for (SceneObject* mount : world().findAllWithTag("Mount")) mount->send("DestroySelf");
  world().loadScene(teleportToMap);
}

}  // namespace mh::game
