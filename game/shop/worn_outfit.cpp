#include "game/shop/worn_outfit.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/shop/shop_items.h"

namespace mh::game {

// On creation rather than the first frame, so the first frame drawn already wears the outfit.
void WornOutfit::onCreated() {
  const TextureRef* fur = saved(skin);
  shop::setMainTexture(world(), skin.material, fur);
  for (const Category* c : {&shirt, &pants}) {
    const TextureRef* own = saved(*c);
    if (!own) continue;
    shop::setMainTexture(world(), c->material, own == shop::entry(c->textures, 0) ? fur : own);
  }
}

const TextureRef* WornOutfit::saved(const Category& c) {
  if (c.textures.empty()) return nullptr;  // a category the scene leaves alone
  const int stored = c.key.empty() ? 0 : world().system<Prefs>().getInt(c.key, 0);
  if (const TextureRef* t = shop::entry(c.textures, stored)) return t;
  Log::line("WornOutfit on " + object().path() + ": \"" + c.key + "\" holds " + std::to_string(stored) +
            ", outside its " + std::to_string(c.textures.size()) + " items; wearing item 0");
  return shop::entry(c.textures, 0);
}

}  // namespace mh::game
