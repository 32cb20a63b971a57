/*
 * Passes `damage` to the StatusC of a "Player"-tagged object on each trigger entry, ignoring
 * others.
 */
#include "game/combat/damage_area.h"

#include "game/combat/status.h"

namespace mh::game {

void DamageAreaC::onTriggerEntered(const Contact& contact) {
  if (contact.other->tag != "Player") return;
  if (auto* status = contact.other->get<StatusC>()) status->OnDamage(damage, 0);
}

}  // namespace mh::game
