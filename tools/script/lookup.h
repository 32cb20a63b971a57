#pragma once
// Finding what a command names: objects by path, components by registered type name, their fields
// and operations. Type and member names are checked when the script is read; objects only when
// the command runs, since scenes come and go.
#include <string>
#include <string_view>

#include "engine/core/reflect.h"

namespace mh {
class World;
class SceneObject;
class Component;
}  // namespace mh

namespace mh::script {

// "Type.member" split at its first dot; false when there is no dot or either side is empty.
bool splitMember(std::string_view text, std::string& type, std::string& member);

// The registered type, or null with `error` set.
const TypeInfo* typeNamed(std::string_view name, std::string& error);

// The first component of the registered type `type` on the object.
Component* componentOf(SceneObject& object, const TypeInfo& type);

std::string inQuotes(std::string_view text);
// `"PATH"` with "no object at" in front: the found text of commands whose object is missing.
std::string noObject(std::string_view path);

}  // namespace mh::script
