/*
 * Keeps one program-wide table of looks by name. Adding a name again replaces its look, so a
 * pointer from find() should not be held across that.
 */
#include "engine/render/model_look.h"

namespace mh {

ModelLooks& ModelLooks::global() {
  static ModelLooks looks;
  return looks;
}

void ModelLooks::add(ModelLook look) {
  // Copied first, because the assignment below moves `look` away.
  std::string name = look.name;
  looks_[std::move(name)] = std::make_shared<const ModelLook>(std::move(look));
}

const ModelLook* ModelLooks::find(std::string_view name) const {
  auto it = looks_.find(name);
  return it == looks_.end() ? nullptr : it->second.get();
}

std::vector<std::shared_ptr<const LazySkins>> ModelLooks::allSkins() const {
  std::vector<std::shared_ptr<const LazySkins>> out;
  for (const auto& [name, look] : looks_)
    if (look->skins) out.push_back(look->skins);
  return out;
}

}  // namespace mh
