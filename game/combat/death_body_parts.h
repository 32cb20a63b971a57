#pragma once
// What an animal's death body does for the game: RespawnMonsterC brings a fresh animal of the kind
// back near a spawn point after a while, GainEXPC pays the lion its experience for the kill.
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

class GainEXPC : public Component {
 public:
  int expGain = 20;
  Handle<SceneObject> player;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("expGain", &GainEXPC::expGain).field("player", &GainEXPC::player);
  }
};

}  // namespace mh::game
