/*
 * Looks up the lion by its tag and hands it the HUD's widgets, filling only references that are
 * still empty so that ones set in the scene stay. Interact links first if needed, then forwards
 * the press to the lion's AttackTriggerC.
 */
#include "game/player/player_hud_link.h"

#include "engine/core/world.h"
#include "game/combat/attack_trigger.h"
#include "game/player/my_player_controll.h"
#include "game/player/player_health_bar.h"

namespace mh::game {

void PlayerHudLinkC::link() {
  SceneObject* lion = world().findWithTag("Player");
  // linked stays false here, so onFrame searches again on the next frame.
  if (!lion) return;
  if (auto* controls = lion->get<MyPlayerControll>()) {
    if (!controls->MagicButton) controls->MagicButton = magicButton;
    if (!controls->_txtTotalMagic) controls->_txtTotalMagic = magicTime;
  }
  if (auto* gauges = lion->get<PlayerHealthBar>()) {
    if (!gauges->HealthBar) gauges->HealthBar = healthBar;
    if (!gauges->StaminaBar) gauges->StaminaBar = staminaBar;
    if (!gauges->_healthNumber) gauges->_healthNumber = healthNumber;
    if (!gauges->_StaminaNumber) gauges->_StaminaNumber = staminaNumber;
  }
  if (auto* attacks = lion->get<AttackTriggerC>())
    if (!attacks->activatorButton) attacks->activatorButton = interactButton;
  if (MinimapDisplay* map = minimap.get())
    if (!map->follow) map->follow = lion;
  lion_ = lion;
  // Ends the search in onFrame, even if the lion lacks some of these components.
  linked = true;
}

void PlayerHudLinkC::Interact() {
  if (!linked) link();
  if (SceneObject* lion = lion_.get())
    if (auto* attacks = lion->get<AttackTriggerC>()) attacks->Activator();
}

}  // namespace mh::game
