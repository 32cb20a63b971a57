#pragma once
// The attribute panel: PlayerAttributes copies its three slider-backed values (attack, defence,
// health) into a MyPlayer record and the preferences store when its button is pressed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/slider.h"

namespace mh::game {

// One lion's attribute record; it holds values and does nothing by itself.
class MyPlayer : public Component {
 public:
  Handle<SceneObject> M_Player;
  std::string PlayerName;
  int AttackPoint = 0;
  int DefencePoint = 0;
  int TotalHealth = 0;
  int MaxAttack1 = 0;
  int MaxDefenc1 = 0;
  int MaxHealth1 = 0;

  template <class D>
  static void describe(D& d) {
    d.field("M_Player", &MyPlayer::M_Player).field("PlayerName", &MyPlayer::PlayerName);
    d.field("AttackPoint", &MyPlayer::AttackPoint).field("DefencePoint", &MyPlayer::DefencePoint);
    d.field("TotalHealth", &MyPlayer::TotalHealth).field("MaxAttack1", &MyPlayer::MaxAttack1);
    d.field("MaxDefenc1", &MyPlayer::MaxDefenc1).field("MaxHealth1", &MyPlayer::MaxHealth1);
  }
};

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
