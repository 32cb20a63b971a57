/*
 * Pays expGain once, on the first frame; with no object tagged Player, or none carrying a StatusC,
 * nothing is paid.
 */
#include "game/combat/gain_exp.h"

#include "engine/core/world.h"
#include "game/combat/status.h"

namespace mh::game {

void GainEXPC::onFirstFrame() {
  player = world().findWithTag("Player");
  if (SceneObject* lion = player.get())
    if (auto* status = lion->get<StatusC>()) status->gainEXP(expGain);
}

}  // namespace mh::game
