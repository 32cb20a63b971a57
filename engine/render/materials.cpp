/*
 * Keeps materials by name; each sits behind its own pointer, so a reference from get() stays good
 * as others are added, while find() creates nothing.
 */
#include "engine/render/materials.h"

namespace mh {

Material& Materials::get(std::string_view name) {
  auto it = materials_.find(name);
  if (it != materials_.end()) return *it->second;
  auto m = std::make_unique<Material>();
  m->name = std::string(name);
  Material& ref = *m;
  materials_.emplace(std::string(name), std::move(m));
  return ref;
}

const Material* Materials::find(std::string_view name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second.get();
}

}  // namespace mh
