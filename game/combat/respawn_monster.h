#pragma once
// Part of an animal's death body: brings a fresh animal of the kind back near a spawn point
// after a while.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class RespawnMonsterC : public Component {
 public:
  TemplateRef enemy;
  std::string pointName = "SpawnPoint";  // tag of the candidate spawn points
  float delay = 3.0f;
  float randomPoint = 10.0f;  // largest offset towards +x and towards +z

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("enemy", &RespawnMonsterC::enemy).field("pointName", &RespawnMonsterC::pointName);
    d.field("delay", &RespawnMonsterC::delay).field("randomPoint", &RespawnMonsterC::randomPoint);
  }

 private:
  Sequence Respawn();
};

}  // namespace mh::game
