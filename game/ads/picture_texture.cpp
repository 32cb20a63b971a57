#include "game/ads/picture_texture.h"

#include "engine/core/world.h"
#include "engine/render/textures.h"

namespace mh::game {

void addPictureTexture(World& world, const std::string& name, const Picture& picture) {
  TextureImage image;
  image.width = picture.width;
  image.height = picture.height;
  image.rgba = picture.rgba;
  image.repeat = false;  // a UI picture: clamped at its edges
  world.system<Textures>().add(name, std::move(image));
}

}  // namespace mh::game
