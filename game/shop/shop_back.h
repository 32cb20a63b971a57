#pragma once
// ShopBack: the shop's way back to the main menu (its back button and Escape). The lion takes off
// whatever it only tried on, so nothing unbought is worn outside the shop, then the menu loads.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/shop/player_in_app.h"

namespace mh::game {

class ShopBack : public Component {
 public:
  Handle<PlayerInApp> shop;
  std::string scene = "MainMenu";

  void GoBack();

  template <class D>
  static void describe(D& d) {
    d.field("shop", &ShopBack::shop).field("scene", &ShopBack::scene);
    d.op("GoBack", &ShopBack::GoBack);
  }
};

}  // namespace mh::game
