/*
 * Each entry of the pointer plays the wheel's animation and overwrites GetScore, which
 * RotateObject pays out when the spin ends.
 */
#include "game/rewards/trig_spinner.h"

#include "engine/core/scene_object.h"
#include "game/rewards/spinner_wheel.h"

namespace mh::game {

void TrigSpinner::onTriggerEntered(const Contact& contact) {
  if (!contact.other || contact.other->tag != "Spinner") return;
  SpinnerWheel* wheel = SpinnerWheel::ins.get();
  if (!wheel) return;
  wheel->GetItemName();
  wheel->GetScore = MyScore;
}

}  // namespace mh::game
