#pragma once
// What an attacker's enemy-health display (the bar and name of the character it last hit) offers
// the damage carriers that hit for it. The display component derives from this beside Component;
// carriers find it on their shooter with get<EnemyHealthDisplay>().
#include <string>

namespace mh {
class SceneObject;
}

namespace mh::game {

class EnemyHealthDisplay {
 public:
  virtual ~EnemyHealthDisplay() = default;
  virtual void GetHP(int maxHp, SceneObject* target, const std::string& name) = 0;
};

}  // namespace mh::game
