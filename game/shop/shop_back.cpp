#include "game/shop/shop_back.h"

#include "engine/core/world.h"

namespace mh::game {

void ShopBack::GoBack() {
  if (PlayerInApp* s = shop.get()) {
    // OnExitScene puts back the saved hat and fur; the saved shirt and pants go back on as well.
    s->OnExitScene();
    s->shirtItem.ShirtActiveFunc();
    s->pantItem.PantActiveFunc();
  }
  world().loadScene(scene);
}

}  // namespace mh::game
