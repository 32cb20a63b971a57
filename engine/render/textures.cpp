/*
 * Keeps textures by name and paints them as late as possible. Every look (find, names, madeNames,
 * latestRevision) first runs makeStartingTextures(), which does its work once; find() then runs
 * the entry's own maker if one is waiting. Every finished picture passes through store(), the one
 * place where revisions are given out. Adding a texture does not trigger the starting set, so
 * entries may already exist when that set is made.
 */
#include "engine/render/textures.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/procedural_textures.h"

namespace mh {
namespace {
// Clamped to [0, 255] first, where adding a half and truncating is rounding to nearest.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
// The list is created on first call, so sets can be registered during static initialisation,
// whatever the order of the source files.
std::vector<Textures::SetMaker>& startingSets() {
  static std::vector<Textures::SetMaker> sets;
  return sets;
}
void checkPixels(const std::string& name, const TextureImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    throw std::invalid_argument("texture \"" + name + "\" has no pixels or the wrong number of them");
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

Textures::Textures(World&) {}

void Textures::addStartingSet(SetMaker make) { startingSets().push_back(std::move(make)); }

void Textures::makeStartingTextures() const {
  if (startingMade_) return;
  std::map<std::string, TextureImage, std::less<>> starting;
  for (auto& [name, image] : makeBaseTextures()) starting[name] = std::move(image);
  for (const SetMaker& make : startingSets())
    for (auto& [name, image] : make()) starting[name] = std::move(image);
  // Checked before startingMade_ and textures_ change: if a maker or a check throws, nothing has
  // been added and the next look tries again.
  for (const auto& [name, image] : starting) checkPixels(name, image);  // all or none
  startingMade_ = true;
  for (auto& [name, image] : starting) {
    // What was added in the meantime came later, so it stays.
    auto [it, fresh] = textures_.try_emplace(name);
    if (fresh) store(it->second, std::move(image));
  }
}

// Replacing a picture destroys the old one, so a pointer from an earlier find() of that name must
// not be kept across it. Clearing the maker is what makes it run only once.
void Textures::store(Entry& entry, TextureImage image) const {
  image.revision = nextRevision_++;
  entry.image = std::make_unique<TextureImage>(std::move(image));
  entry.make = nullptr;
}

void Textures::add(std::string name, TextureImage image) {
  checkPixels(name, image);
  store(textures_[std::move(name)], std::move(image));
}

// An older picture of this name is dropped at once, but the new one gets its revision only when
// find() makes it.
void Textures::addOnFirstUse(std::string name, Maker make) {
  Entry& e = textures_[std::move(name)];
  e.image.reset();
  e.make = std::move(make);
}

const TextureImage* Textures::find(std::string_view name) const {
  makeStartingTextures();
  auto it = textures_.find(name);
  if (it == textures_.end()) return nullptr;
  Entry& e = it->second;
  if (e.make) {
    // If the maker throws or its picture fails the check, the maker stays in place and the next
    // lookup runs it again.
    TextureImage image = e.make();
    checkPixels(it->first, image);
    store(e, std::move(image));
  }
  return e.image.get();
}

std::vector<std::string> Textures::names() const {
  makeStartingTextures();
  std::vector<std::string> out;
  for (auto& [name, e] : textures_) out.push_back(name);
  return out;
}

std::vector<std::string> Textures::madeNames() const {
  makeStartingTextures();
  std::vector<std::string> out;
  for (auto& [name, e] : textures_)
    if (e.image) out.push_back(name);
  return out;
}

uint64_t Textures::latestRevision() const {
  makeStartingTextures();
  return nextRevision_ - 1;
}

}  // namespace mh
