#include "game/register.h"

#include "game/combat/register.h"
#include "game/events/register.h"
#include "game/level-play/register.h"
#include "game/player/register.h"

namespace mh::game {

void registerGameTypes() {
  registerLevelPlayTypes();
  registerCombatTypes();
  registerEventsTypes();
  registerPlayerTypes();
}

}  // namespace mh::game
