#pragma once
// Turns object descriptions into scene objects inside the world's current build batch: first every
// object and component, so that references may point anywhere, then every field. Paths must be
// unique among siblings, since references name objects by path.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/scenefile/object_desc.h"

namespace mh {

// Empty when the template file may be named by a field, else why not.
using TemplateCheck = std::function<std::string(std::string_view path)>;

// Each of `roots` becomes a root object of the scene. On failure returns false with `error`; the
// objects made so far stay in the batch for the caller to discard.
bool buildScene(World& world, const std::vector<ObjectDesc>& roots, const TemplateCheck& checkTemplate,
                std::string& error);
// A copy of one template: returns its root, or null with `error`.
SceneObject* buildCopy(World& world, const ObjectDesc& root, const TemplateCheck& checkTemplate, std::string& error);

}  // namespace mh
