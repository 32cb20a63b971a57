/*
 * Keeps a timed health display for one target. GetHP starts or restarts it, onFrame rereads the
 * target's health and counts the time, and onGui draws from those stored values. The maximum stays
 * as GetHP received it until the next hit.
 */
#include "game/combat/show_enemy_health.h"

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "game/combat/status.h"

namespace mh::game {

// Replaces any configured width, so that 100 percent fills the bar exactly: 1.8 * 100 = 180
// pixels.
void ShowEnemyHealthC::onFirstFrame() { hpBarWidth = barMultiply * 100; }

void ShowEnemyHealthC::GetHP(int maximum, SceneObject* hit, const std::string& name) {
  maxHp = maximum;
  target = hit;
  enemyName = name;
  wait = 0;
  show = true;
}

void ShowEnemyHealthC::onFrame() {
  if (!show) return;
  if (wait < duration) {
    wait += world().time().deltaTime;
    SceneObject* shown = target.get();
    const StatusC* status = shown ? shown->get<StatusC>() : nullptr;
    hp = status ? status->health : 0;  // a removed target shows an empty bar
  } else {
    show = false;
  }
}

void ShowEnemyHealthC::onGui() {
  if (!show) return;
  Gui* gui = world().findSystem<Gui>();
  if (!gui || !gui->inPass()) return;
  const int half = gui->screenWidth() / 2;
  gui->texture({float(half - borderWidth / 2), kBorderY, float(borderWidth), float(borderHeigh)}, border);
  // The percentage is whole; a target without maximum health shows no bar.
  const int percent = maxHp == 0 ? 0 : hp * 100 / maxHp;
  const float left = float(half) - hpBarWidth * 0.5f;
  // With hp 45 of 120, percent is 4500 / 120 = 37 and the bar 66.6 pixels wide.
  gui->texture({left, hpBarY, barMultiply * float(percent), float(hpBarHeight)}, hpBar);
  gui->label({left, hpBarY, hpBarWidth, float(hpBarHeight)}, enemyName, textStyle);
}

}  // namespace mh::game
