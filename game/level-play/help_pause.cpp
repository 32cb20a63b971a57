/*
 * Turns the level's controls off while the help box is enabled, using a flag so that closing it
 * undoes only its own switch.
 */
#include "game/level-play/help_pause.h"

#include "game/level-play/game_cntroller.h"

namespace mh::game {

void HelpPause::onEnabled() {
  GameCntroller* controller = GameCntroller::ins.get();
  // Controls that were already off leave the flag false, so closing changes nothing.
  stopped_ = controller && controller->controlsOn() && !controller->levelCompleted;
  if (stopped_) controller->SetControllFunc(false);
}

void HelpPause::onDisabled() {
  GameCntroller* controller = GameCntroller::ins.get();
  if (stopped_ && controller && !controller->levelCompleted && !controller->paused()) controller->SetControllFunc(true);
  stopped_ = false;
}

}  // namespace mh::game
