#include "engine/render/textures.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/procedural_textures.h"

namespace mh {
namespace {
// Clamped to [0, 255] first, where adding a half and truncating is rounding to nearest.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
std::vector<Textures::SetMaker>& startingSets() {
  static std::vector<Textures::SetMaker> sets;
  return sets;
}
}  // namespace

void TextureImage::set(int x, int y, Color c) {
  uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  p[0] = toByte(c.r), p[1] = toByte(c.g), p[2] = toByte(c.b), p[3] = toByte(c.a);
}

Color TextureImage::at(int x, int y) const {
  const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Textures::Textures(World&) {
  for (auto& [name, image] : makeBaseTextures()) add(name, std::move(image));
  for (const SetMaker& make : startingSets())
    for (auto& [name, image] : make()) add(name, std::move(image));
}

void Textures::addStartingSet(SetMaker make) { startingSets().push_back(std::move(make)); }

void Textures::add(std::string name, TextureImage image) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    throw std::invalid_argument("texture \"" + name + "\" has no pixels or the wrong number of them");
  image.revision = nextRevision_++;
  textures_[std::move(name)] = std::make_unique<TextureImage>(std::move(image));
}

const TextureImage* Textures::find(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Textures::names() const {
  std::vector<std::string> out;
  for (auto& [name, image] : textures_) out.push_back(name);
  return out;
}

}  // namespace mh
