#pragma once
// LevelsSelection: the simpler level button. It opens when its number is at most the stored
// "CurrentLevel" and, when clicked, stores its number there and loads the loading scene; it does
// not name the map scene. Field and operation names are bound by scene files: keep their spelling.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class LevelsSelection : public Component {
 public:
  int LevelNo = 0;

  void OnClick();

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("LevelNo", &LevelsSelection::LevelNo);
    d.op("OnClick", &LevelsSelection::OnClick);
  }
};

}  // namespace mh::game
