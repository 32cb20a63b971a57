/*
 * Finds the builder registered under a name and runs it on the given world, or asks the source
 * when none matches. A name registered in code therefore hides the same name in the source.
 */
#include "engine/core/scene_registry.h"

namespace mh {

bool SceneRegistry::build(World& world, std::string_view name, std::string& error) const {
  if (auto it = builders_.find(name); it != builders_.end()) return it->second(world, error);
  if (source_) return source_(world, name, error);
  error = "no scene of that name";
  return false;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& entry : builders_) out.push_back(entry.first);
  return out;
}

SceneObject* TemplateRegistry::build(World& world, std::string_view path, std::string& error) const {
  // Refused before the lookup, so the source is never asked for an empty path.
  if (path.empty()) {
    error = "no template given";
    return nullptr;
  }
  if (auto it = builders_.find(path); it != builders_.end()) return it->second(world, error);
  if (source_) return source_(world, path, error);
  error = "no template of that name";
  return nullptr;
}

}  // namespace mh
