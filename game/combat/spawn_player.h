#pragma once
// SpawnPlayerC: the lion's arrival marker in a map scene. On a fresh entry it creates the lion
// here; when the lion was carried over from the previous map, it moves it to the spawn point the
// lion asked for and keeps only the camera that came along with it.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class SpawnPlayerC : public Component {
 public:
  // Set while a saved game is being loaded: the loaded position wins over the spawn point.
  static inline bool onLoadGame = false;

  TemplateRef player;
  Handle<SceneObject> mainCam;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("player", &SpawnPlayerC::player).field("mainCam", &SpawnPlayerC::mainCam);
  }

 private:
  void createPlayer();
  void placeArrivingPlayer(SceneObject& lion);
  void storePosition(const SceneObject& lion);
};

}  // namespace mh::game
