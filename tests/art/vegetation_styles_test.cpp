#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "engine/render/materials.h"
#include "engine/render/scene_snapshot.h"
#include "engine/render/vegetation.h"
#include "game/art/register.h"

namespace mh::art {
namespace {

// The maps name their palette by style; a scene that names none gets the jungle's, as the jungle
// map always has.
TEST(VegetationStyles, JungleIsTheDefaultAndSnowHasItsOwnTreesAndBushes) {
  registerGameArt();
  struct Case {
    const char* style;
    std::set<std::string> materials;  // of the drawn parts
  };
  const Case cases[] = {{"", {"Bark", "Leaves", "Bush", "Rock"}},
                        {"Jungle", {"Bark", "Leaves", "Bush", "Rock"}},
                        {"Snow", {"Bark", "PineLeaves", "SnowCap", "SnowBush", "Rock"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    World world;
    Vegetation* plants = nullptr;
    {
      World::Build build(world);
      plants = &world.create("Plants").add<Vegetation>();
      plants->style = c.style;
      plants->trunkColliders = false;
    }
    std::set<std::string> used;
    for (VegetationInstance::Kind kind :
         {VegetationInstance::Kind::Tree, VegetationInstance::Kind::Bush, VegetationInstance::Kind::Rock})
      for (const VegetationPart& part : plants->partsOf(kind)) used.insert(part.material);
    EXPECT_EQ(used, c.materials);
    snapshotScene(world, 1);
    // Until a scene sets its own, the palette's materials have their colours and textures.
    const Material* cap = world.system<Materials>().find("SnowCap");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->color, (Color{0.95f, 0.97f, 1.0f, 1}));
    EXPECT_EQ(world.system<Materials>().find("SnowBush")->mainTexture.name, "SnowGround");
  }
}

}  // namespace
}  // namespace mh::art
