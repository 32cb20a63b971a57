#pragma once
// PlayerHealthBar: the lion's health and stamina gauges and numbers. It loads the chosen lion's
// health and stamina, drains stamina every frame the lion sprints and switches the sprint off once
// the gauge is empty, and refills it while the lion does not sprint.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mh::game {

class PlayerHealthBar : public Component {
 public:
  static constexpr float kMaxHealthDelay = 2.5f;
  static constexpr float kStaminaRefill = 0.2f;  // per frame

  Handle<Image> HealthBar;
  Handle<Image> StaminaBar;
  float MaxHealth = 100.0f;  // taken from the status kMaxHealthDelay seconds after start
  bool isSprinting = false;
  float Stamina = 100.0f;
  float MaxStamina = 100.0f;
  float StaminaConsume = 0.5f;  // per frame of sprinting
  Handle<Text> _healthNumber;
  Handle<Text> _maxHealthNumber;
  Handle<Text> _StaminaNumber;
  Handle<Text> _maxstaminaNumber;
  int myPlayer = 0;
  // One entry per lion, indexed by myPlayer.
  std::vector<int> PlayerMaxHealth;
  std::vector<int> PlayerCurrentHealth;
  std::vector<int> PlayerStamina;
  std::vector<int> PlayerMaxStamina;

  void PerPlayerHealth();
  Sequence Wait_MaxHealth();

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("HealthBar", &PlayerHealthBar::HealthBar).field("StaminaBar", &PlayerHealthBar::StaminaBar);
    d.field("MaxHealth", &PlayerHealthBar::MaxHealth).field("isSprinting", &PlayerHealthBar::isSprinting);
    d.field("Stamina", &PlayerHealthBar::Stamina).field("MaxStamina", &PlayerHealthBar::MaxStamina);
    d.field("StaminaConsume", &PlayerHealthBar::StaminaConsume);
    d.field("_healthNumber", &PlayerHealthBar::_healthNumber);
    d.field("_maxHealthNumber", &PlayerHealthBar::_maxHealthNumber);
    d.field("_StaminaNumber", &PlayerHealthBar::_StaminaNumber);
    d.field("_maxstaminaNumber", &PlayerHealthBar::_maxstaminaNumber);
    d.field("myPlayer", &PlayerHealthBar::myPlayer);
    d.field("PlayerMaxHealth", &PlayerHealthBar::PlayerMaxHealth);
    d.field("PlayerCurrentHealth", &PlayerHealthBar::PlayerCurrentHealth);
    d.field("PlayerStamina", &PlayerHealthBar::PlayerStamina);
    d.field("PlayerMaxStamina", &PlayerHealthBar::PlayerMaxStamina);
    d.op("PerPlayerHealth", &PlayerHealthBar::PerPlayerHealth);
  }
};

}  // namespace mh::game
