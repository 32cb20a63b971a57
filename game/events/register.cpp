#include "game/events/register.h"

#include "game/events/dont_destroy_onload.h"
#include "game/events/full_screen_option.h"
#include "game/events/global_condition.h"
#include "game/events/keep_one_across_loads.h"
#include "game/events/key_shortcut.h"
#include "game/events/key_toggle.h"
#include "game/events/load_scene_on_start.h"
#include "game/events/minimap_on_off.h"
#include "game/events/rotate_object.h"
#include "game/events/up_down_object.h"

namespace mh::game {

void registerEventsTypes() {
  auto& types = TypeRegistry::global();
  types.add<DontDestroyOnloadC>("DontDestroyOnloadC");
  types.add<FullScreenOption>("FullScreenOption");
  types.add<GlobalConditionC>("GlobalConditionC");
  types.add<KeepOneAcrossLoads>("KeepOneAcrossLoads");
  types.add<KeyShortcut>("KeyShortcut");
  types.add<KeyToggle>("KeyToggle");
  types.add<LoadSceneOnStart>("LoadSceneOnStart");
  types.add<MinimapOnOffC>("MinimapOnOffC");
  types.add<RotateObjectC>("RotateObjectC");
  types.add<UpDownObjectC>("UpDownObjectC");
}

}  // namespace mh::game
