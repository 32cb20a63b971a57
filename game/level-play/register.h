#pragma once

namespace mh::game {

void registerLevelPlayTypes();

}  // namespace mh::game
