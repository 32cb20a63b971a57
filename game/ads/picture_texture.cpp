/*
 * Registers a picture under a texture name together with the work of decoding it, which the
 * texture system runs on first use. Failure to decode still yields an image, so the name always
 * has something to show.
 */
#include "game/ads/picture_texture.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/picture.h"
#include "engine/render/textures.h"

namespace mh::game {

namespace {
const Color kStandIn{0.18f, 0.32f, 0.22f, 1};  // the colour of a banner with no picture
}

void addPictureTexture(World& world, const std::string& name, const std::string& address, std::string bytes) {
  // The closure owns copies of the address and the bytes, because it can run long after the
  // caller's strings are gone.
  auto decode = [address, bytes = std::move(bytes)] {
    std::string error;
    const auto picture = decodePicture(bytes, HttpRequest::kPictureSideLimit, error);
    TextureImage image;
    if (picture) {
      image.width = picture->width;
      image.height = picture->height;
      image.rgba = picture->rgba;
    } else {
      Log::line("House ad picture " + address.substr(0, 200) + ": " + error);
      image = TextureImage(1, 1);
      image.set(0, 0, kStandIn);
    }
    image.repeat = false;  // a UI picture: clamped at its edges
    return image;
  };
  world.system<Textures>().addOnFirstUse(name, std::move(decode));
}

}  // namespace mh::game
