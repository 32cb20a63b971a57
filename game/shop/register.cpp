#include "game/shop/register.h"

#include "game/shop/player_in_app.h"
#include "game/shop/shop_back.h"
#include "game/shop/shop_item_marks.h"
#include "game/shop/shop_tabs.h"

namespace mh::game {

void registerShopTypes() {
  auto& types = TypeRegistry::global();
  types.add<PlayerInApp>("PlayerInApp");
  types.add<ShopTabs>("ShopTabs");
  types.add<ShopItemMarks>("ShopItemMarks");
  types.add<ShopBack>("ShopBack");
}

}  // namespace mh::game
