/*
 * Keeps vegetation palettes in one process-wide map and resolves an empty name to the default
 * palette.
 */
#include "engine/render/vegetation_palettes.h"

namespace mh {

VegetationPalettes& VegetationPalettes::global() {
  static VegetationPalettes palettes;
  return palettes;
}

void VegetationPalettes::add(std::string name, VegetationPalette palette) {
  // Must copy the name before the next line moves it away.
  if (default_.empty()) default_ = name;
  palettes_[std::move(name)] = std::move(palette);
}

const VegetationPalette* VegetationPalettes::find(std::string_view name) const {
  auto it = palettes_.find(name.empty() ? std::string_view(default_) : name);
  return it == palettes_.end() ? nullptr : &it->second;
}

}  // namespace mh
