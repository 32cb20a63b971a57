#include "game/art/kind_portraits.h"

#include <gtest/gtest.h>

#include "engine/anim/model.h"
#include "engine/core/world.h"
#include "engine/render/textures.h"
#include "game/art/creature_models.h"
#include "game/art/register.h"

namespace mh::art {
namespace {

// Each creature's portrait is drawn from its own model, in a pose it has; and a drawn picture of the
// same name stands in wherever no portrait can be drawn, so headless runs and windows without an
// off-screen target show every kind too.
TEST(KindPortraits, EveryCreatureHasAShotOfItsOwnModelAndADrawnStandIn) {
  registerGameArt();
  World world;
  Textures& textures = world.system<Textures>();
  for (const std::string& model : creatureModelNames()) {
    SCOPED_TRACE(model);
    const PortraitShot* shot = PortraitShots::global().find(model + "Icon");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->model, model);
    const auto registered = ModelRegistry::global().find(model);
    ASSERT_NE(registered, nullptr);
    EXPECT_NE(registered->clip(shot->clip), nullptr) << "posed by a clip the model has";
    const TextureImage* drawn = textures.find(model + "Icon");
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(drawn->repeat) << "a UI picture, clamped at its edges";
  }
}

}  // namespace
}  // namespace mh::art
