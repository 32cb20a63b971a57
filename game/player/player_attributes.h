#pragma once
// The attribute panel: PlayerAttributes copies its three slider-backed values (attack, defence,
// health) into a MyPlayer record and the preferences store when its button is pressed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/slider.h"
#include "game/player/my_player.h"

namespace mh::game {

class PlayerAttributes : public Component {
 public:
  Handle<MyPlayer> mPlayer;
  int Attk = 0;
  int df = 0;
  int health = 0;
  Handle<Slider> AtkSlider;
  Handle<Slider> defSlider;
  Handle<Slider> HealthSlider;
  std::string atkstr = "AtkC";
  std::string dfstr = "DefC";
  std::string healthStr = "HealthC";

  void OnMyFunc();

  template <class D>
  static void describe(D& d) {
    d.field("mPlayer", &PlayerAttributes::mPlayer).field("Attk", &PlayerAttributes::Attk);
    d.field("df", &PlayerAttributes::df).field("health", &PlayerAttributes::health);
    d.field("AtkSlider", &PlayerAttributes::AtkSlider).field("defSlider", &PlayerAttributes::defSlider);
    d.field("HealthSlider", &PlayerAttributes::HealthSlider);
    d.field("atkstr", &PlayerAttributes::atkstr).field("dfstr", &PlayerAttributes::dfstr);
    d.field("healthStr", &PlayerAttributes::healthStr);
    d.op("OnMyFunc", &PlayerAttributes::OnMyFunc);
  }
};

}  // namespace mh::game
