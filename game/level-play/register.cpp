#include "game/level-play/register.h"

#include "engine/input/input.h"
#include "game/level-play/active_bars.h"
#include "game/level-play/arrow.h"
#include "game/level-play/game_cntroller.h"
#include "game/level-play/game_timer.h"
#include "game/level-play/help_pause.h"
#include "game/level-play/level.h"
#include "game/level-play/level_hud.h"
#include "game/level-play/level_manager.h"
#include "game/level-play/look_at.h"
#include "game/level-play/pad_controls_help.h"
#include "game/level-play/pause_shortcut.h"
#include "game/level-play/player_generation.h"

namespace mh::game {

namespace {
// "Help" shows and hides a map's help box (which holds the level while open): F1, and on a pad the
// right stick's click, which no other action of the game or the menus uses.
void bindHelpButton() {
  static bool bound = false;
  if (bound) return;
  bound = true;
  Input::addDefaultBindings([](Input& in) {
    in.bindKeyToButton("f1", "Help");
    in.bindPadButton("right stick", "Help");
  });
}
}  // namespace

void registerLevelPlayTypes() {
  bindHelpButton();
  auto& types = TypeRegistry::global();
  types.add<ActiveBarsC>("ActiveBarsC");
  types.add<Arrow>("Arrow");
  types.add<GameCntroller>("GameCntroller");
  types.add<GameTimer>("GameTimer");
  types.add<HelpPause>("HelpPause");
  types.add<Level>("Level");
  types.add<LevelHud>("LevelHud");
  types.add<LevelManager>("LevelManager");
  types.add<LookAt>("LookAt");
  types.add<PadControlsHelp>("PadControlsHelp");
  types.add<PauseShortcut>("PauseShortcut");
  types.add<PlayerGeneration>("PlayerGeneration");
}

}  // namespace mh::game
