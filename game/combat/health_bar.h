#pragma once
// HealthBarC: the status panel of a character (the lion): its level, health, mana and experience
// as textured bars with numbers, at fixed places on the screen, drawn in the immediate-mode GUI.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/gui/gui_style.h"

namespace mh::game {

class HealthBarC : public Component {
 public:
  TextureRef maxHpBar;  // the panel's frame
  TextureRef hpBar;
  TextureRef mpBar;
  TextureRef expBar;
  Vec2 maxHpBarPosition{20, 20};
  Vec2 hpBarPosition{152, 48};
  Vec2 mpBarPosition{152, 71};
  Vec2 expBarPosition{152, 94};
  Vec2 levelPosition{24, 86};
  int maxHpBarWidth = 310;
  int maxHpBarHeigh = 115;
  int barHeight = 19;
  int expBarHeight = 8;
  GuiStyle textStyle;
  GuiStyle hpTextStyle;
  float barMultiply = 1.6f;  // pixels per percent of a full bar
  Handle<SceneObject> player;
  float hptext = 100.0f;  // width of the number labels

  void onCreated() override;
  void onGui() override;

  template <class D>
  static void describe(D& d) {
    d.field("maxHpBar", &HealthBarC::maxHpBar).field("hpBar", &HealthBarC::hpBar);
    d.field("mpBar", &HealthBarC::mpBar).field("expBar", &HealthBarC::expBar);
    d.field("maxHpBarPosition", &HealthBarC::maxHpBarPosition).field("hpBarPosition", &HealthBarC::hpBarPosition);
    d.field("mpBarPosition", &HealthBarC::mpBarPosition).field("expBarPosition", &HealthBarC::expBarPosition);
    d.field("levelPosition", &HealthBarC::levelPosition).field("maxHpBarWidth", &HealthBarC::maxHpBarWidth);
    d.field("maxHpBarHeigh", &HealthBarC::maxHpBarHeigh).field("barHeight", &HealthBarC::barHeight);
    d.field("expBarHeight", &HealthBarC::expBarHeight).field("textStyle", &HealthBarC::textStyle);
    d.field("hpTextStyle", &HealthBarC::hpTextStyle).field("barMultiply", &HealthBarC::barMultiply);
    d.field("player", &HealthBarC::player).field("hptext", &HealthBarC::hptext);
  }

 private:
  // Pixels for `value` of `maximum`; a character with no maximum shows no bar.
  float barWidth(int value, int maximum) const;
};

}  // namespace mh::game
