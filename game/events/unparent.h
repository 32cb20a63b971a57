#pragma once
// Unparent: an object that leaves its parent, keeps its world place, survives scene loads and
// lives exactly as long as the player does (a trail or marker that follows the lion from map to
// map).
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class Unparent : public Component {
 public:
  Handle<SceneObject> player;
  void onFirstFrame() override;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("player", &Unparent::player);
  }
};

}  // namespace mh::game
