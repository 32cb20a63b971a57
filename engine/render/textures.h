#pragma once
// Named pictures: the engine's base textures, the sets a game registers to be made at start, and
// whatever game code adds later. Materials and UI images name them; the renderer uploads a texture
// again whenever its revision moves on.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_system.h"

namespace mh {

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // row by row from the top, 4 bytes a pixel
  bool repeat = true;         // tiles across surfaces; off: clamped (UI pictures)
  uint64_t revision = 0;

  TextureImage() = default;
  TextureImage(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 255) {}
  void set(int x, int y, Color c);
  Color at(int x, int y) const;
};

class Textures : public WorldSystem {
 public:
  using Set = std::vector<std::pair<std::string, TextureImage>>;
  using SetMaker = std::function<Set()>;

  // Starts with the base textures (see procedural_textures.h), then every registered set in the
  // order registered; a later texture of the same name replaces an earlier one.
  explicit Textures(World&);
  // Registers a set every world made from now on starts with (process-wide, main thread).
  static void addStartingSet(SetMaker make);

  // Adds or replaces the texture; a replaced one gets a new revision.
  void add(std::string name, TextureImage image);
  const TextureImage* find(std::string_view name) const;
  std::vector<std::string> names() const;
  // The revision of the texture added or replaced last (0 before any).
  uint64_t latestRevision() const { return nextRevision_ - 1; }

 private:
  std::map<std::string, std::unique_ptr<TextureImage>, std::less<>> textures_;
  uint64_t nextRevision_ = 1;
};

}  // namespace mh
