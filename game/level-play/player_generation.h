#pragma once
// PlayerGeneration: replaces its object with a fresh copy of a template once the player has moved
// more than 30 units away (a prop or animal that comes back fresh behind the player's back).
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class PlayerGeneration : public Component {
 public:
  static constexpr float kRange = 30.0f;

  TemplateRef me;
  Handle<SceneObject> playerC;
  float Dist = 0;
  bool Gen1 = false;

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("me", &PlayerGeneration::me).field("playerC", &PlayerGeneration::playerC);
    d.field("Dist", &PlayerGeneration::Dist).field("Gen1", &PlayerGeneration::Gen1);
  }
};

}  // namespace mh::game
