#pragma once
// ShowEnemyHealthC: on an attacker, the health bar and name of the character it hit last, at the
// top centre of the screen, for a few seconds after each hit. The damage carriers that hit for
// the attacker feed it through GetHP.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/gui/gui_style.h"
#include "game/combat/enemy_health_display.h"

namespace mh::game {

class ShowEnemyHealthC : public Component, public EnemyHealthDisplay {
 public:
  static constexpr float kBorderY = 25;

  TextureRef border;
  TextureRef hpBar;
  std::string enemyName;
  float duration = 7.0f;  // seconds the display stays after the last hit
  bool show = false;
  int borderWidth = 200;
  int borderHeigh = 26;
  int hpBarHeight = 20;
  float hpBarY = 28.0f;
  float barMultiply = 1.8f;  // pixels per percent of health
  float hpBarWidth = 180.0f;
  GuiStyle textStyle;
  int maxHp = 0;
  int hp = 0;
  float wait = 0;  // seconds since the last hit
  Handle<SceneObject> target;

  void GetHP(int maxHp, SceneObject* target, const std::string& name) override;

  void onFirstFrame() override;
  void onFrame() override;
  void onGui() override;

  template <class D>
  static void describe(D& d) {
    d.field("border", &ShowEnemyHealthC::border).field("hpBar", &ShowEnemyHealthC::hpBar);
    d.field("enemyName", &ShowEnemyHealthC::enemyName).field("duration", &ShowEnemyHealthC::duration);
    d.field("show", &ShowEnemyHealthC::show).field("borderWidth", &ShowEnemyHealthC::borderWidth);
    d.field("borderHeigh", &ShowEnemyHealthC::borderHeigh).field("hpBarHeight", &ShowEnemyHealthC::hpBarHeight);
    d.field("hpBarY", &ShowEnemyHealthC::hpBarY).field("barMultiply", &ShowEnemyHealthC::barMultiply);
    d.field("hpBarWidth", &ShowEnemyHealthC::hpBarWidth).field("textStyle", &ShowEnemyHealthC::textStyle);
    d.field("maxHp", &ShowEnemyHealthC::maxHp).field("hp", &ShowEnemyHealthC::hp);
    d.field("wait", &ShowEnemyHealthC::wait).field("target", &ShowEnemyHealthC::target);
  }
};

}  // namespace mh::game
