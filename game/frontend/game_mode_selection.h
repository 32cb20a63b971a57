#pragma once
// GameModeSelection: the "GameModes" scene's buttons: the jungle map, the snow map, or back to the
// main menu. Operation names are bound by scene files: keep their spelling.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class GameModeSelection : public Component {
 public:
  void LoadJungle(const std::string& myScene);
  void LoadArctic(const std::string& myScene);
  void OnCloseScene();

  template <class D>
  static void describe(D& d) {
    d.op("LoadJungle", &GameModeSelection::LoadJungle).op("LoadArctic", &GameModeSelection::LoadArctic);
    d.op("OnCloseScene", &GameModeSelection::OnCloseScene);
  }
};

}  // namespace mh::game
