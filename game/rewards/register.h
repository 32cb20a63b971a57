#pragma once

namespace mh::game {

// Adds the daily rewards and the prize wheel to the type registry.
void registerRewardsTypes();

}  // namespace mh::game
