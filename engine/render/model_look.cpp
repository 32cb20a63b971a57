#include "engine/render/model_look.h"

namespace mh {

ModelLooks& ModelLooks::global() {
  static ModelLooks looks;
  return looks;
}

void ModelLooks::add(ModelLook look) {
  std::string name = look.name;
  looks_[std::move(name)] = std::make_shared<const ModelLook>(std::move(look));
}

const ModelLook* ModelLooks::find(std::string_view name) const {
  auto it = looks_.find(name);
  return it == looks_.end() ? nullptr : it->second.get();
}

}  // namespace mh
