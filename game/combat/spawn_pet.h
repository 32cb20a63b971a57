#pragma once
// SpawnPetC: sits on a summoning attack. When it starts it replaces the summoner's pet with a new
// one and, when asked, scales the pet's statistics to the summoner's level by straight-line
// interpolation between its level-1 and top-level statistics.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/combat/status.h"

namespace mh::game {

class SpawnPetC : public Component {
 public:
  TemplateRef petPrefab;
  float additionY = 0.3f;
  bool autoSetLvStatus = false;
  int currentLv = 1;
  int maxLevel = 100;     // the level at which maxStatus is reached
  StatusParam minStatus;  // at level 1
  StatusParam maxStatus;  // at maxLevel
  int min = 0;            // low and high parts of the last interpolated statistic
  int max = 0;

  void CalculateStatLv(SceneObject* pet);

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("petPrefab", &SpawnPetC::petPrefab).field("additionY", &SpawnPetC::additionY);
    d.field("autoSetLvStatus", &SpawnPetC::autoSetLvStatus).field("currentLv", &SpawnPetC::currentLv);
    d.field("maxLevel", &SpawnPetC::maxLevel).field("minStatus", &SpawnPetC::minStatus);
    d.field("maxStatus", &SpawnPetC::maxStatus).field("min", &SpawnPetC::min).field("max", &SpawnPetC::max);
    d.op("CalculateStatLv", &SpawnPetC::CalculateStatLv);
  }

 private:
  int interpolate(int low, int high);
};

}  // namespace mh::game
