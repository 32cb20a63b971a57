/*
 * Draws a character's status panel straight from its StatusC on each GUI pass, so no copy of the
 * values can go stale. The character is looked up by tag at creation and again while drawing until
 * one is found.
 */
#include "game/combat/health_bar.h"

#include <string>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "game/combat/status.h"

namespace mh::game {

namespace {
constexpr float kLevelLabelSize = 50;
}

void HealthBarC::onCreated() {
  if (!player) player = world().findWithTag("Player");
  // Replaces any configured width, so the number labels span exactly a full bar: 1.6 * 100 = 160
  // pixels.
  hptext = barMultiply * 100;
}

// The float casts keep the fraction that integer division would drop: 50 of 200 is 25 percent, or
// 40 pixels at 1.6.
float HealthBarC::barWidth(int value, int maximum) const {
  // Bars are not clamped: an over-full value draws a longer bar, a negative one none.
  return maximum == 0 ? 0.0f : barMultiply * (float(value) * 100 / float(maximum));
}

void HealthBarC::onGui() {
  Gui* gui = world().findSystem<Gui>();
  if (!gui || !gui->inPass()) return;
  // The lion may be placed after the panel was created (a spawn point starting later).
  if (!player) player = world().findWithTag("Player");
  SceneObject* shown = player.get();
  const StatusC* status = shown ? shown->get<StatusC>() : nullptr;
  if (!status) return;
  const float barH = float(barHeight);
  // The frame goes first because later draws land on top of it.
  gui->texture({maxHpBarPosition.x, maxHpBarPosition.y, float(maxHpBarWidth), float(maxHpBarHeigh)}, maxHpBar);
  gui->texture({hpBarPosition.x, hpBarPosition.y, barWidth(status->health, status->totalMaxHealth), barH}, hpBar);
  gui->texture({mpBarPosition.x, mpBarPosition.y, barWidth(status->mana, status->totalMaxMana), barH}, mpBar);
  gui->texture({expBarPosition.x, expBarPosition.y, barWidth(status->exp, status->maxExp), float(expBarHeight)},
               expBar);
  gui->label({levelPosition.x, levelPosition.y, kLevelLabelSize, kLevelLabelSize}, std::to_string(status->level),
             textStyle);
  gui->label({hpBarPosition.x, hpBarPosition.y, hptext, barH},
             std::to_string(status->health) + "/" + std::to_string(status->totalMaxHealth), hpTextStyle);
  gui->label({mpBarPosition.x, mpBarPosition.y, hptext, barH},
             std::to_string(status->mana) + "/" + std::to_string(status->totalMaxMana), hpTextStyle);
}

}  // namespace mh::game
