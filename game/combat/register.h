#pragma once

namespace mh::game {

void registerCombatTypes();

}  // namespace mh::game
