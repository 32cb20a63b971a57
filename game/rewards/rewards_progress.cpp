/*
 * Switches on one day's picture and leaves the others as they are.
 */
#include "game/rewards/rewards_progress.h"

#include "engine/core/scene_object.h"

namespace mh::game {

void RewardsProgressC::GetActiveImageDay(int CurrentDayIndex) {
  // Days count from 1: with 7 entries, 0 and 8 are ignored.
  if (!isActiveImage || CurrentDayIndex < 1 || CurrentDayIndex > int(_ClaimNowDay.size())) return;
  if (SceneObject* image = _ClaimNowDay[size_t(CurrentDayIndex - 1)].get()) image->setActive(true);
}

}  // namespace mh::game
