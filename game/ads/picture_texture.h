#pragma once
// A downloaded house-ad picture as one of the world's named textures, for UI elements to show. It
// arrives checked but still encoded (HttpRequest::checkedPicture) and is decoded when something
// first shows it, so a run that never draws it (headless) never decodes it. A picture that passed
// its checks and still does not decode is logged at that moment, once, and shows a plain stand-in.
#include <string>

namespace mh {
class World;
}

namespace mh::game {

void addPictureTexture(World& world, const std::string& name, const std::string& address, std::string bytes);

}  // namespace mh::game
