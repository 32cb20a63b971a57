/*
 * Enters the front end's component classes in the global type registry, each under a string name.
 * The string is separate from the C++ class name, so renaming a class does not change the name it
 * is registered under. SceneNotice is not in the list: its show() adds the component directly in
 * code.
 */
#include "game/frontend/register.h"

#include "engine/core/reflect.h"
#include "game/frontend/controls_page.h"
#include "game/frontend/game_mode_selection.h"
#include "game/frontend/game_options.h"
#include "game/frontend/level_selection.h"
#include "game/frontend/levels_selection.h"
#include "game/frontend/loading.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/musicmanger.h"
#include "game/frontend/scoll.h"
#include "game/frontend/setting_game.h"
#include "game/frontend/sound_volume.h"
#include "game/frontend/text_effect.h"
#include "game/frontend/unlock.h"

namespace mh::game {

void registerFrontendTypes() {
  // add takes the class as a template argument, so each class listed needs its header included
  // above.
  auto& types = TypeRegistry::global();
  types.add<ControlsPage>("ControlsPage");
  types.add<GameModeSelection>("GameModeSelection");
  types.add<GameOptions>("GameOptions");
  types.add<LevelSelection>("LevelSelection");
  types.add<LevelsSelection>("LevelsSelection");
  types.add<Loading>("Loading");
  types.add<MainMenu>("MainMenu");
  types.add<musicmanger>("musicmanger");
  types.add<ScollC>("ScollC");
  types.add<SettingGameC>("SettingGameC");
  types.add<SoundVolumeC>("SoundVolumeC");
  types.add<TextEffect>("TextEffect");
  types.add<Unlock>("Unlock");
}

}  // namespace mh::game
