#include "game/level-play/pause_shortcut.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/level-play/game_cntroller.h"

namespace mh::game {

void PauseShortcut::onFrame() {
  if (!world().system<Input>().buttonDown(kButton)) return;
  GameCntroller* controller = GameCntroller::ins.get();
  if (!controller) return;
  if (controller->paused())
    controller->Resume();
  else if (controller->controlsOn() && !controller->levelCompleted)
    controller->Pause();
}

}  // namespace mh::game
