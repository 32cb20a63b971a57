#pragma once
// The looks vegetation can take, by name: for each kind (tree, bush, rock) the primitives that draw
// one instance, and the materials those primitives name with their colours until a scene sets its
// own. A game registers its palettes at start; a Vegetation's `style` picks one, and an empty style
// picks the default palette. Process-wide, main thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/model_look.h"

namespace mh {

// One primitive of a kind's look, relative to an instance at scale 1.
struct VegetationPart {
  MeshShape shape;
  Vec3 offset;
  Vec3 size;
  std::string material;
};

struct VegetationPalette {
  std::vector<VegetationPart> tree, bush, rock;
  std::vector<MaterialDefault> materials;
};

class VegetationPalettes {
 public:
  static VegetationPalettes& global();

  // Adds or replaces the palette; the first one added is the default until setDefault() says
  // otherwise.
  void add(std::string name, VegetationPalette palette);
  void setDefault(std::string name) { default_ = std::move(name); }
  // The palette of that name, the default one for an empty name, or null.
  const VegetationPalette* find(std::string_view name) const;
  const std::map<std::string, VegetationPalette, std::less<>>& all() const { return palettes_; }

 private:
  std::map<std::string, VegetationPalette, std::less<>> palettes_;
  std::string default_;
};

}  // namespace mh
