#include "game/combat/register.h"

#include "game/combat/framework_records.h"
#include "game/combat/status.h"

namespace mh::game {

void registerCombatTypes() {
  auto& types = TypeRegistry::global();
  types.add<StatusC>("StatusC");
  types.add<InventoryC>("InventoryC");
  types.add<QuestStatC>("QuestStatC");
  types.add<SkillWindowC>("SkillWindowC");
}

}  // namespace mh::game
