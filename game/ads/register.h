#pragma once

namespace mh::game {

void registerAdsTypes();

}  // namespace mh::game
