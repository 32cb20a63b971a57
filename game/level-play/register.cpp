#include "game/level-play/register.h"

#include "game/level-play/active_bars.h"
#include "game/level-play/course_level.h"
#include "game/level-play/game_controller.h"
#include "game/level-play/game_timer.h"
#include "game/level-play/level_manager.h"
#include "game/level-play/look_at.h"
#include "game/level-play/player_generation.h"

namespace mh::game {

void registerLevelPlayTypes() {
  auto& types = TypeRegistry::global();
  types.add<GameCntroller>("GameCntroller");
  types.add<GameTimer>("GameTimer");
  types.add<LevelManager>("LevelManager");
  types.add<PlayerGeneration>("PlayerGeneration");
  types.add<Arrow>("Arrow");
  types.add<LookAt>("LookAt");
  types.add<ActiveBarsC>("ActiveBarsC");
  types.add<Level>("Level");
}

}  // namespace mh::game
