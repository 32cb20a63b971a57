#pragma once
// ShopItemMarks: a frame round the item button of every category whose item is on the lion, so the
// player sees what is tried on even on a page not in view.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/shop/player_in_app.h"

namespace mh::game {

class ShopItemMarks : public Component {
 public:
  Handle<PlayerInApp> shop;
  std::vector<Handle<SceneObject>> hatMarks, skinMarks, shirtMarks, pantMarks;  // one per item button

  // After the frame's button presses and before drawing.
  void onAfterFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("shop", &ShopItemMarks::shop).field("hatMarks", &ShopItemMarks::hatMarks);
    d.field("skinMarks", &ShopItemMarks::skinMarks).field("shirtMarks", &ShopItemMarks::shirtMarks);
    d.field("pantMarks", &ShopItemMarks::pantMarks);
  }
};

}  // namespace mh::game
