#pragma once

namespace mh::game {

void registerFrontendTypes();

}  // namespace mh::game
