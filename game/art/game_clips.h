#pragma once
// The game's built-in sounds, synthesised when first played so the game needs no sound files: the
// jungle's and the snow map's music loops ("music", "snowMusic"), the snow map's "wind" ambience, the
// snow fighters' "growl" and "snarl", and the effects "bite", "swipe", "hit", "howl", "roar", "hurt", "jump", "click",
// "tick", "coin", "success" and "fail", registered as standard clips. Files under content/sounds may replace any of
// them by name.
#include <vector>

#include "engine/audio/clip_library.h"

namespace mh::art {

// Every clip as a recipe with its length, for the standard library.
std::vector<ClipRecipe> gameClipRecipes();
// Every clip made now.
std::vector<AudioClip> synthesiseGameClips();

}  // namespace mh::art
