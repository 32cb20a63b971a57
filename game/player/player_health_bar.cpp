/*
 * Loads the chosen lion's health and stamina from the per-lion tables into StatusC and this
 * component, then redraws the gauges and numbers every frame. Sprinting is shared with
 * MyPlayerControll through isSpeedUp: the controller toggles it, and this code reads it to drain
 * stamina and clears it when the gauge runs empty.
 */
#include "game/player/player_health_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/combat/status.h"
#include "game/keys/keys.h"
#include "game/player/my_player_controll.h"
#include "game/player/per_lion.h"

namespace mh::game {
namespace {

void setText(const Handle<Text>& label, int value) {
  if (Text* t = label.get()) t->text = std::to_string(value);
}

int roundedDown(float v) { return int(std::floor(v)); }

// The fraction as the gauge draws it: 0..1, with a fraction of no maximum (NaN) drawn empty.
float drawn(float fill) { return fill > 0 ? std::min(fill, 1.0f) : 0.0f; }

}  // namespace

// Replaces any configured index, and has to happen before onFirstFrame reads the tables with it.
void PlayerHealthBar::onCreated() { myPlayer = world().system<Prefs>().get(keys::kPlayerIndex); }

void PlayerHealthBar::onFirstFrame() {
  PerPlayerHealth();
  Wait_MaxHealth();
}

// Each value loads on its own, so one short list leaves only its own value unchanged.
void PlayerHealthBar::PerPlayerHealth() {
  if (StatusC* status = object().get<StatusC>()) {
    if (auto v = perLion(PlayerCurrentHealth, myPlayer, *this, "PlayerCurrentHealth")) status->health = *v;
    if (auto v = perLion(PlayerMaxHealth, myPlayer, *this, "PlayerMaxHealth")) status->maxHealth = float(*v);
    // The derived total must follow the new maximum whichever of the two components started first;
    // otherwise healing stays capped at the old total.
    status->CalculateStatus();
  }
  if (auto v = perLion(PlayerStamina, myPlayer, *this, "PlayerStamina")) Stamina = float(*v);
  if (auto v = perLion(PlayerMaxStamina, myPlayer, *this, "PlayerMaxStamina")) MaxStamina = float(*v);
}

// The two maximum labels are written only here; until then the health gauge divides by the
// MaxHealth it started with.
Sequence PlayerHealthBar::Wait_MaxHealth() {
  co_await seconds(kMaxHealthDelay);
  if (const StatusC* status = object().get<StatusC>()) MaxHealth = status->maxHealth;
  setText(_maxstaminaNumber, roundedDown(MaxStamina));
  setText(_maxHealthNumber, roundedDown(MaxHealth));
}

void PlayerHealthBar::onFrame() {
  const StatusC* status = object().get<StatusC>();
  if (status)
    if (Image* bar = HealthBar.get()) bar->fill = float(status->health) / MaxHealth;

  MyPlayerControll* controller = MyPlayerControll::ins.get();
  isSprinting = controller && controller->isSpeedUp;
  if (isSprinting) {
    // Counted per frame, not per second: at 0.5 a full 100 lasts 200 frames of sprinting, and
    // refilling it at 0.2 takes about 500.
    Stamina -= StaminaConsume;
    const float fill = Stamina / MaxStamina;
    if (Image* bar = StaminaBar.get()) bar->fill = fill;
    if (drawn(fill) <= 0) controller->isSpeedUp = false;
  } else if (Stamina < MaxStamina) {
    Stamina += kStaminaRefill;
    if (Image* bar = StaminaBar.get()) bar->fill = Stamina / MaxStamina;
  }

  if (status) setText(_healthNumber, status->health);
  setText(_StaminaNumber, roundedDown(Stamina));
}

}  // namespace mh::game
