#pragma once

namespace mh::game {

void registerEventsTypes();

}  // namespace mh::game
