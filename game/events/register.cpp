#include "game/events/register.h"

#include "game/events/global_condition.h"
#include "game/events/scene_behaviours.h"

namespace mh::game {

void registerEventsTypes() {
  auto& types = TypeRegistry::global();
  types.add<GlobalConditionC>("GlobalConditionC");
  types.add<DontDestroyOnloadC>("DontDestroyOnloadC");
  types.add<KeepOneAcrossLoads>("KeepOneAcrossLoads");
  types.add<LoadSceneOnStart>("LoadSceneOnStart");
  types.add<MinimapOnOffC>("MinimapOnOffC");
  types.add<FullScreenOption>("FullScreenOption");
  types.add<KeyShortcut>("KeyShortcut");
  types.add<KeyToggle>("KeyToggle");
  types.add<RotateObjectC>("RotateObjectC");
  types.add<UpDownObjectC>("UpDownObjectC");
}

}  // namespace mh::game
