/*
 * Enters the combat component types in the global type registry, each under a string name. The
 * calls only fill the registry; no component is created here. Each class needs its full definition
 * for the template call, which is why its header is included above.
 */
#include "game/combat/register.h"

#include "game/combat/ai_friend.h"
#include "game/combat/ai_set.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/auto_add_force.h"
#include "game/combat/auto_set_rotation.h"
#include "game/combat/bullet_child_get_damage.h"
#include "game/combat/bullet_set_parent.h"
#include "game/combat/bullet_shot.h"
#include "game/combat/bullet_status.h"
#include "game/combat/damage_area.h"
#include "game/combat/damage_popup.h"
#include "game/combat/delay_bullet_move.h"
#include "game/combat/destroy_object.h"
#include "game/combat/gain_exp.h"
#include "game/combat/health_bar.h"
#include "game/combat/ignore_player_collision.h"
#include "game/combat/inventory.h"
#include "game/combat/mount.h"
#include "game/combat/npc_patrolling.h"
#include "game/combat/quest_stat.h"
#include "game/combat/respawn_monster.h"
#include "game/combat/show_enemy_health.h"
#include "game/combat/skill_window.h"
#include "game/combat/spawn_pet.h"
#include "game/combat/spawn_player.h"
#include "game/combat/status.h"
#include "game/combat/teleporter.h"

namespace mh::game {

void registerCombatTypes() {
  // Bound by reference so that the entries land in the shared registry.
  auto& types = TypeRegistry::global();
  // The string is separate from the class name and the compiler does not compare them, so renaming
  // a class leaves its registered name as it was. The list is alphabetical, in the same order as
  // the includes.
  types.add<AIfriendC>("AIfriendC");
  types.add<AIsetC>("AIsetC");
  types.add<AttackTriggerC>("AttackTriggerC");
  types.add<AutoAddForce>("AutoAddForce");
  types.add<AutoSetRotation>("AutoSetRotation");
  types.add<BulletChildGetDamageC>("BulletChildGetDamageC");
  types.add<BulletSetParentC>("BulletSetParentC");
  types.add<BulletShotC>("BulletShotC");
  types.add<BulletStatusC>("BulletStatusC");
  types.add<DamageAreaC>("DamageAreaC");
  types.add<DamagePopupC>("DamagePopupC");
  types.add<DelayBulletMove>("DelayBulletMove");
  types.add<DestroyObjectC>("DestroyObjectC");
  // GainEXPC comes from gain_exp.h here; death_body_parts.h defines the same class, so one source
  // file cannot include both.
  types.add<GainEXPC>("GainEXPC");
  types.add<HealthBarC>("HealthBarC");
  types.add<IgnorePlayerCollisionC>("IgnorePlayerCollisionC");
  types.add<InventoryC>("InventoryC");
  types.add<MountC>("MountC");
  types.add<NPCPatrollingC>("NPCPatrollingC");
  types.add<QuestStatC>("QuestStatC");
  types.add<RespawnMonsterC>("RespawnMonsterC");
  types.add<ShowEnemyHealthC>("ShowEnemyHealthC");
  types.add<SkillWindowC>("SkillWindowC");
  types.add<SpawnPetC>("SpawnPetC");
  types.add<SpawnPlayerC>("SpawnPlayerC");
  types.add<StatusC>("StatusC");
  types.add<TeleporterC>("TeleporterC");
}

}  // namespace mh::game
