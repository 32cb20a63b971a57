#pragma once
// The game's textures, made in code: six lion fur skins ("LionFur0".."LionFur5"), five shirts
// ("LionShirt0".."LionShirt4"), five pants ("LionPants0".."LionPants4"), the animals' coats, the
// jungle and snow grounds ("SnowTerrain": snow with rock showing through), lake "Ice", bark, leaves
// and rock, a falling "Snowflake", and a portrait ("<Kind>Icon") for each kind of animal.
#include "engine/render/textures.h"

namespace mh::art {

Textures::Set makeGameTextures();

}  // namespace mh::art
