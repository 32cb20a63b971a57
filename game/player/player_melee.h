#pragma once
// PlayerMelee: on the lion's damage carrier, loads the chosen lion's damage range and drain into
// the carrier's BulletStatusC on its first frame.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class PlayerMelee : public Component {
 public:
  int myPlayer = 0;
  // One entry per lion.
  std::vector<int> damageMin;
  std::vector<int> damageMax;
  std::vector<int> drainHp;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("myPlayer", &PlayerMelee::myPlayer).field("damageMin", &PlayerMelee::damageMin);
    d.field("damageMax", &PlayerMelee::damageMax).field("drainHp", &PlayerMelee::drainHp);
  }
};

}  // namespace mh::game
