#pragma once
// The game's own checks of a scene or template that loaded: references and lists the game needs
// and does not guard at run time (a level controller with fewer than seven spawn points, a target
// kind without a status, a character without the body it leaves...). Each fault is one line,
// "OBJECT: what is wrong".
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace mh::tools {

std::vector<std::string> contentFaults(const std::vector<SceneObject*>& objects);

}  // namespace mh::tools
