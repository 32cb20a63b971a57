#include "game/level-play/pause_shortcut.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/events/global_condition.h"
#include "game/level-play/game_cntroller.h"

namespace mh::game {

void PauseShortcut::onFrame() {
  // While a scripted event holds the game, Escape skips it instead (the event's skipper).
  if (GlobalConditionC::freezeAll) return;
  if (!world().system<Input>().buttonDown(kButton)) return;
  GameCntroller* controller = GameCntroller::ins.get();
  if (!controller) return;
  if (controller->paused())
    controller->Resume();
  else if (controller->controlsOn() && !controller->levelCompleted)
    controller->Pause();
}

}  // namespace mh::game
