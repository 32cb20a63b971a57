#pragma once
// One lion's attribute record, filled in by PlayerAttributes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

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

}  // namespace mh::game
