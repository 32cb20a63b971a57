#include "engine/render/png.h"
#include "fuzz/fuzz_inputs.h"

namespace mh::fuzz {

// An image that reads has a sane size and every pixel; one that does not says why.
std::string pngInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto image = decodePng(data, size, "fuzz.png", &error);
  if (!image) return error.starts_with("cannot read fuzz.png: ") ? "" : "a refused image gave no reason: " + error;
  if (image->width < 1 || image->height < 1 || image->width > kMaxImageSide || image->height > kMaxImageSide)
    return "an image of " + std::to_string(image->width) + "x" + std::to_string(image->height) + " was read";
  if (image->rgba.size() != size_t(image->width) * size_t(image->height) * 4) return "pixels missing";
  return {};
}

}  // namespace mh::fuzz
