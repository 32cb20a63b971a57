#pragma once
// The textures the game starts with, made in code: six lion fur skins ("LionFur0".."LionFur5"),
// five shirts ("LionShirt0".."LionShirt4"), five pants ("LionPants0".."LionPants4"), the animals'
// coats, the ground, bark, leaves, rock and snow, and a plain "White".
#include <string>
#include <utility>
#include <vector>

#include "engine/render/textures.h"

namespace mh {

std::vector<std::pair<std::string, TextureImage>> makeStandardTextures();

}  // namespace mh
