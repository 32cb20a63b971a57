/*
 * Adds the shop's five component types to the global type registry. The strings are the names
 * scene files are bound to, so they must keep their spelling.
 */
#include "game/shop/register.h"

#include "game/shop/player_in_app.h"
#include "game/shop/shop_back.h"
#include "game/shop/shop_item_marks.h"
#include "game/shop/shop_tabs.h"
#include "game/shop/worn_outfit.h"

namespace mh::game {

void registerShopTypes() {
  auto& types = TypeRegistry::global();
  types.add<PlayerInApp>("PlayerInApp");
  types.add<ShopBack>("ShopBack");
  types.add<ShopItemMarks>("ShopItemMarks");
  types.add<ShopTabs>("ShopTabs");
  types.add<WornOutfit>("WornOutfit");
}

}  // namespace mh::game
