#include "game/level-play/game_timer.h"

#include <cmath>

#include "engine/core/gcc_warnings.h"
#include "engine/core/world.h"
#include "game/events/global_condition.h"
#include "game/level-play/game_cntroller.h"

namespace mh::game {

void GameTimer::onCreated() {
  if (!ins) ins = this;
}

MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN  // see engine/core/gcc_warnings.h
std::string GameTimer::display(int minutes, int seconds) {
  return "0" + std::to_string(minutes) + (seconds >= 10 ? ":" : ":0") + std::to_string(seconds);
}
MH_GCC_RESTRICT_FALSE_POSITIVE_END

void GameTimer::TimeCount() {
  const float before = SecondsGame;
  // A scripted event that freezes the game costs the player no time.
  if (!isstopTime && !GlobalConditionC::freezeAll) SecondsGame -= world().time().deltaTime;
  if (gameInMinutes > 0 && SecondsGame < 1.0f) {
    SecondsGame = 61.0f;
    gameInMinutes -= 1;
  }
  const int s = int(std::floor(SecondsGame));
  // A frame that overshoots below zero shows 00:00 rather than a negative second.
  if (Text* label = _timetext.get()) label->text = display(gameInMinutes, std::max(s, 0));

  if (gameInMinutes == 0) {
    // A long frame (a raised time scale) can jump from above 2.0 straight below 1.0; the time has
    // still run out, so it fails the level like a frame that lands in the window.
    const bool jumpedOverWindow = !isstopTime && before > 2.0f && SecondsGame < 1.0f;
    if (SecondsGame < 1.0f && !jumpedOverWindow) isstopTime = true;
    if (SecondsGame <= 2.0f && !isstopTime) {
      if (GameCntroller* controller = GameCntroller::ins.get()) controller->CanLevelFail(true);
      isstopTime = true;
    }
  }
}

}  // namespace mh::game
