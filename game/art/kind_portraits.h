#pragma once
// A portrait of every creature, "<Model>Icon" ("DeerIcon", "LionIcon"), drawn from its model by the
// window's portrait pass in place of the drawn picture of the same name (game_textures.h), which
// stays wherever no portrait can be drawn. The HUD's target row, the minimap's markers and the
// level selection's target previews all name these textures.
#include "engine/render/portrait_shots.h"

namespace mh::art {

// Registers the shots (again: replacing them is harmless).
void registerKindPortraits();
// The shot of the model of that name: three-quarters from the front and a little above, in
// mid-stride, so legs, head and horns stand apart.
PortraitShot kindPortrait(const std::string& model);

}  // namespace mh::art
