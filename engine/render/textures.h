#pragma once
// Named pictures: the engine's base textures, the sets a game registers to be made at start, and
// whatever game code adds later. Materials and UI images name them; the renderer uploads a texture
// again whenever its revision moves on.
//
// Nothing is painted before someone looks: the base textures and starting sets are made on the
// first look at any texture (a headless run, which draws nothing, never makes them), and a picture
// added with `addOnFirstUse` is made when it is first looked up by name.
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

  using Maker = std::function<TextureImage()>;

  // Starts with the base textures (see procedural_textures.h), then every registered set in the
  // order registered; a later texture of the same name replaces an earlier one, and anything added
  // replaces a starting texture of its name (made before or after it).
  explicit Textures(World&);
  // Registers a set every world made from now on starts with (process-wide, main thread).
  static void addStartingSet(SetMaker make);

  // Adds or replaces the texture; a replaced one gets a new revision.
  void add(std::string name, TextureImage image);
  // The same, with the picture made by `make` when the name is first looked up, once: `make` must
  // give a valid picture (a stand-in when its own source fails).
  void addOnFirstUse(std::string name, Maker make);

  // Looks make what they find.
  const TextureImage* find(std::string_view name) const;
  std::vector<std::string> names() const;
  // The names whose pictures are made, leaving out those added for first use and not looked up yet.
  std::vector<std::string> madeNames() const;
  // The revision of the texture added, made or replaced last (0 before any).
  uint64_t latestRevision() const;

 private:
  struct Entry {
    std::unique_ptr<TextureImage> image;
    Maker make;  // set until the picture is made
  };
  void makeStartingTextures() const;
  void store(Entry& entry, TextureImage image) const;

  // Mutable: looking makes what is looked at (main thread only, like the rest of the world).
  mutable std::map<std::string, Entry, std::less<>> textures_;
  mutable uint64_t nextRevision_ = 1;
  mutable bool startingMade_ = false;
};

}  // namespace mh
