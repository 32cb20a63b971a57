#include "game/shop/register.h"

#include "game/shop/player_in_app.h"

namespace mh::game {

void registerShopTypes() { TypeRegistry::global().add<PlayerInApp>("PlayerInApp"); }

}  // namespace mh::game
