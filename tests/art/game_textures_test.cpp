/*
 * Checks the pictures that a world's texture store holds once the game's art is registered.
 * Cosmetic looks must differ pixel for pixel within their family, while badges must clamp with a
 * clear corner and surface skins must repeat.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/textures.h"
#include "game/art/register.h"

namespace mh::art {
namespace {

TEST(GameTextures, EveryCosmeticHasItsOwnLook) {
  registerGameArt();
  World world;
  Textures& t = world.system<Textures>();
  for (const char* prefix : {"LionFur", "LionShirt", "LionPants"}) {
    // The prefix becomes a std::string because comparing two char pointers would compare
    // addresses, not text.
    const int count = std::string(prefix) == "LionFur" ? 6 : 5;
    for (int i = 0; i < count; ++i) {
      const TextureImage* a = t.find(prefix + std::to_string(i));
      ASSERT_NE(a, nullptr) << prefix << i;
      // Starting at 1 misses no pair: look 0 meets every other look when i is 0.
      for (int j = 1; j < count; ++j) {
        if (j == i) continue;
        const TextureImage* b = t.find(prefix + std::to_string(j));
        EXPECT_NE(a->rgba, b->rgba) << prefix << i << " and " << j;
      }
    }
  }
}

TEST(GameTextures, BadgesAreClampedAndSkinsTile) {
  registerGameArt();
  World world;
  Textures& t = world.system<Textures>();
  for (const char* badge : {"DeerIcon", "LionIcon", "WolfIcon"}) {
    ASSERT_NE(t.find(badge), nullptr) << badge;
    EXPECT_FALSE(t.find(badge)->repeat) << badge;
    EXPECT_EQ(t.find(badge)->at(0, 0).a, 0) << badge << ": clear outside the disc";
  }
  for (const char* skin : {"LionFur0", "JungleGround", "SnowGround", "Bark"}) {
    ASSERT_NE(t.find(skin), nullptr) << skin;
    EXPECT_TRUE(t.find(skin)->repeat) << skin;
  }
}

}  // namespace
}  // namespace mh::art
