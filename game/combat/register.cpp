#include "game/combat/register.h"

#include "game/combat/ai_friend.h"
#include "game/combat/ai_set.h"
#include "game/combat/attack_parts.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/bullet_flight.h"
#include "game/combat/bullet_set_parent.h"
#include "game/combat/bullet_status.h"
#include "game/combat/damage_popup.h"
#include "game/combat/death_body_parts.h"
#include "game/combat/framework_records.h"
#include "game/combat/hazards.h"
#include "game/combat/health_bar.h"
#include "game/combat/mount.h"
#include "game/combat/npc_patrolling.h"
#include "game/combat/show_enemy_health.h"
#include "game/combat/spawn_pet.h"
#include "game/combat/spawn_player.h"
#include "game/combat/status.h"
#include "game/combat/teleporter.h"

namespace mh::game {

void registerCombatTypes() {
  auto& types = TypeRegistry::global();
  types.add<StatusC>("StatusC");
  types.add<InventoryC>("InventoryC");
  types.add<QuestStatC>("QuestStatC");
  types.add<SkillWindowC>("SkillWindowC");

  types.add<BulletStatusC>("BulletStatusC");
  types.add<DamagePopupC>("DamagePopupC");
  types.add<BulletShotC>("BulletShotC");
  types.add<DelayBulletMove>("DelayBulletMove");
  types.add<BulletSetParentC>("BulletSetParentC");
  types.add<BulletChildGetDamageC>("BulletChildGetDamageC");
  types.add<AutoAddForce>("AutoAddForce");
  types.add<AutoSetRotation>("AutoSetRotation");
  types.add<DestroyObjectC>("DestroyObjectC");
  types.add<DamageAreaC>("DamageAreaC");
  types.add<IgnorePlayerCollisionC>("IgnorePlayerCollisionC");

  types.add<SpawnPlayerC>("SpawnPlayerC");
  types.add<TeleporterC>("TeleporterC");
  types.add<SpawnPetC>("SpawnPetC");
  types.add<RespawnMonsterC>("RespawnMonsterC");
  types.add<GainEXPC>("GainEXPC");
  types.add<AttackTriggerC>("AttackTriggerC");
  types.add<MountC>("MountC");

  types.add<NPCPatrollingC>("NPCPatrollingC");
  types.add<HealthBarC>("HealthBarC");
  types.add<ShowEnemyHealthC>("ShowEnemyHealthC");
  types.add<AIsetC>("AIsetC");
  types.add<AIfriendC>("AIfriendC");
}

}  // namespace mh::game
