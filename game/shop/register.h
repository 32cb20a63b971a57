#pragma once

namespace mh::game {

// Registers the cosmetics shop's component types.
void registerShopTypes();

}  // namespace mh::game
