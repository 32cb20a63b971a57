// A lion outside the shop wears the saved fur, shirt and pants from its first frame, however the
// game was started; the shipped levels' lion knows the shop's items.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/materials.h"
#include "engine/scenefile/scene_files.h"
#include "game/shop/worn_outfit.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// The position of a texture in the list is the index that the saved preference under `key` picks,
// so the order of `textures` matters.
game::WornOutfit::Category category(const std::vector<std::string>& textures, const char* material, const char* key) {
  game::WornOutfit::Category c;
  for (const auto& t : textures) c.textures.push_back({t});
  c.material = {material}, c.key = key;
  return c;
}

// Each row saves three indices and names the texture expected on each material. In the third, skin
// 3, shirt 2 and pants 0 give Fur3, Tee2 and Fur3, because index 0 of shirt or pants shows the
// worn fur. Tee0 and Jeans0 are therefore never expected. In the last, skin 9 is past the four
// furs and becomes Fur0, and pants -1 becomes item 0, which is that same Fur0.
TEST(WornOutfit, ALevelStartedWithoutTheShopWearsTheSavedOutfit) {
  const struct {
    int skin, shirt, pants;
    const char *fur, *shirtTexture, *pantsTexture;
    bool logged;
  } cases[] = {
      {2, 1, 2, "Fur2", "Tee1", "Jeans2", false},
      {1, 0, 1, "Fur1", "Fur1", "Jeans1", false},  // shirt 0 is bare fur
      {3, 2, 0, "Fur3", "Tee2", "Fur3", false},
      {9, 1, -1, "Fur0", "Tee1", "Fur0", true},  // stray indices wear item 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fur) + " " + c.shirtTexture + " " + c.pantsTexture);
    World world;
    world.system<Prefs>().setInt("SkinsPlayer", c.skin);
    world.system<Prefs>().setInt("ShirtsPlayer", c.shirt);
    world.system<Prefs>().setInt("PantsPlayer", c.pants);
    // A leftover texture on the material shows whether the outfit overwrites it, even when shirt 0
    // is saved.
    world.system<Materials>().get("LionShirt").mainTexture = {"the material's default"};
    // The capture has to exist before the lion is built, since a stray index is logged while the
    // outfit is being put on.
    LogCapture log;
    {
      // The outfit's fields are filled in while the build is still open. The checks come right
      // after this scope with no world step between, so the materials must be dressed by the time
      // it closes.
      World::Build build(world);
      auto& outfit = world.create("Lion").add<game::WornOutfit>();
      outfit.skin = category({"Fur0", "Fur1", "Fur2", "Fur3"}, "LionFur", "SkinsPlayer");
      outfit.shirt = category({"Tee0", "Tee1", "Tee2"}, "LionShirt", "ShirtsPlayer");
      outfit.pants = category({"Jeans0", "Jeans1", "Jeans2"}, "LionPants", "PantsPlayer");
    }
    Materials& m = world.system<Materials>();
    EXPECT_EQ(m.get("LionFur").mainTexture.name, c.fur);
    EXPECT_EQ(m.get("LionShirt").mainTexture.name, c.shirtTexture);
    EXPECT_EQ(m.get("LionPants").mainTexture.name, c.pantsTexture);
    EXPECT_EQ(log.contains("outside its"), c.logged);
    EXPECT_EQ(world.system<Prefs>().getInt("SkinsPlayer"), c.skin) << "the saved choice is left as it is";
  }
}

// The levels' lion lists the shop's items in the shop's order under the shop's keys, so the two
// cannot drift apart.
TEST(WornOutfit, TheShippedLionKnowsTheShopsItems) {
  Json shop, lion;
  std::string error;
  ASSERT_TRUE(readJsonFile(contentDir() / "scenes/InAppScene.json", "shop", shop, error)) << error;
  ASSERT_TRUE(readJsonFile(contentDir() / "templates/lion.json", "lion", lion, error)) << error;
  // Both pointers lead into `shop` and `lion`, so those documents must stay alive and unchanged
  // until the last comparison.
  const Json* records = nullptr;
  const Json* outfit = nullptr;
  // The lambda is held in a std::function so that it can call itself for children at any depth.
  std::function<void(const Json&)> visit = [&](const Json& o) {
    if (o.contains("components"))
      for (const Json& c : o["components"]) {
        if (c["type"] == "PlayerInApp") records = &c["fields"];
        if (c["type"] == "WornOutfit") outfit = &c["fields"];
      }
    if (o.contains("children"))
      for (const Json& child : o["children"]) visit(child);
  };
  for (const Json& o : shop["objects"]) visit(o);
  visit(lion);
  ASSERT_NE(records, nullptr);
  ASSERT_NE(outfit, nullptr);
  // Each row ties a shop record and its field names to the matching category of the worn outfit.
  const struct {
    const char *record, *textures, *material, *key, *category;
  } pairs[] = {{"skinItem", "SkinTextures", "MatSkin", "_SkinIndex", "skin"},
               {"shirtItem", "ShirtTextures", "MatShirt", "_ShirtIndex", "shirt"},
               {"pantItem", "PantTextures", "MatPant", "_PantIndex", "pants"}};
  for (const auto& p : pairs) {
    const Json& record = (*records)[p.record];
    const Json& worn = (*outfit)[p.category];
    // JSON arrays compare element by element in order, so a reordered list fails as surely as a
    // missing texture.
    EXPECT_EQ(worn["textures"], record[p.textures]) << p.category;
    EXPECT_EQ(worn["material"], record[p.material]) << p.category;
    EXPECT_EQ(worn["key"], record[p.key]) << p.category;
  }
}

}  // namespace
}  // namespace mh::test
