#pragma once
// A downloaded picture as one of the world's named textures, for UI elements to show.
#include <string>

#include "engine/net/http_request.h"

namespace mh {
class World;
}

namespace mh::game {

void addPictureTexture(World& world, const std::string& name, const Picture& picture);

}  // namespace mh::game
