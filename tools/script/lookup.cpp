/*
 * Turns the names in a script into registered types and live components, and builds the quoted
 * wording used in error texts.
 */
#include "tools/script/lookup.h"

#include "engine/core/gcc_warnings.h"
#include "engine/core/scene_object.h"

namespace mh::script {

bool splitMember(std::string_view text, std::string& type, std::string& member) {
  const size_t dot = text.find('.');
  // Only the first dot counts: "A.b.c" gives type "A" and member "b.c". On failure the two outputs
  // are left untouched.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) return false;
  type = std::string(text.substr(0, dot));
  member = std::string(text.substr(dot + 1));
  return true;
}

const TypeInfo* typeNamed(std::string_view name, std::string& error) {
  const TypeInfo* type = TypeRegistry::global().find(name);
  if (!type) error = "no component type " + inQuotes(name);
  return type;
}

// Types are matched by the address of their TypeInfo, so `type` must come from the global
// registry, as typeNamed() returns it.
Component* componentOf(SceneObject& object, const TypeInfo& type) {
  for (auto& c : object.components())
    if (TypeRegistry::global().of(*c) == &type) return c.get();
  return nullptr;
}

MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN  // see engine/core/gcc_warnings.h
std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }
MH_GCC_RESTRICT_FALSE_POSITIVE_END

std::string noObject(std::string_view path) { return "no object at " + inQuotes(path); }

}  // namespace mh::script
