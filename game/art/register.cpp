/*
 * Passes the game's art to the engine's registries in one run of calls, guarded by a flag local to
 * the function.
 */
#include "game/art/register.h"

#include "engine/audio/clip_library.h"
#include "engine/core/reflect.h"
#include "engine/render/textures.h"
#include "game/art/creature_models.h"
#include "game/art/game_bindings.h"
#include "game/art/game_clips.h"
#include "game/art/game_textures.h"
#include "game/art/kind_portraits.h"
#include "game/art/reward_pictures.h"
#include "game/art/shop_pictures.h"
#include "game/art/snowfall.h"
#include "game/art/vegetation_styles.h"

namespace mh::art {

void registerGameArt() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a call made from inside one of these steps returns at once.
  registered = true;
  registerCreatureModels();
  registerKindPortraits();
  // The texture makers are passed as functions, not called here.
  Textures::addStartingSet(makeGameTextures);
  Textures::addStartingSet(makeRewardPictures);
  Textures::addStartingSet(makeShopPictures);
  ClipLibrary::addStandardRecipes(gameClipRecipes());
  registerVegetationStyles();
  registerGameBindings();
  TypeRegistry::global().add<Snowfall>("Snowfall");
}

}  // namespace mh::art
