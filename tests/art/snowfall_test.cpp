#include "game/art/snowfall.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/gui/gui.h"

namespace mh::art {
namespace {

struct SnowWorld {
  World world;
  Snowfall* snow = nullptr;
  SceneObject* camera = nullptr;
  explicit SnowWorld(int flakes) {
    world.system<Gui>();
    World::Build build(world);
    camera = &world.create("Main Camera");
    camera->tag = "MainCamera";
    auto& s = world.create("Environment").add<Snowfall>();
    s.flakes = flakes;
    snow = &s;
  }
};

// Flakes fall at their own pace (nearer ones faster), stay on the screen by wrapping round from
// the bottom to the top, and are the same for the same count whatever the world's draws.
TEST(Snowfall, FlakesFallByDepthAndWrapRoundTheScreen) {
  SnowWorld a(50);
  a.world.step(1.0f / 60);
  const std::vector<Snowfall::Flake> start = a.snow->flakesNow();
  ASSERT_EQ(start.size(), 50u);
  for (int i = 0; i < 60 * 20; ++i) a.world.step(1.0f / 60);
  bool wrapped = false;
  for (size_t i = 0; i < start.size(); ++i) {
    const Snowfall::Flake& f = a.snow->flakesNow()[i];
    EXPECT_GE(f.y, 0.0f);
    EXPECT_LT(f.y, 1.0f);
    EXPECT_FLOAT_EQ(f.x, start[i].x);  // no camera turn, no slide
    wrapped = wrapped || f.y < start[i].y;
  }
  EXPECT_TRUE(wrapped);  // 20 s at 0.12 screens a second and more has taken every flake round

  SnowWorld b(50);
  b.world.random().reseed(99);
  b.world.step(1.0f / 60);
  EXPECT_FLOAT_EQ(b.snow->flakesNow()[7].x, start[7].x);
}

// Turning the camera slides the snow the other way across the screen, nearer flakes further, so
// it hangs in the world instead of sticking to the lens; a count out of range is held in bounds.
TEST(Snowfall, CameraTurnSlidesFlakesAndCountIsBounded) {
  SnowWorld s(20);
  s.world.step(1.0f / 60);
  EXPECT_EQ(s.world.system<Gui>().drawList().size(), 20u);  // one quad a flake
  // The snow falls in the scene: drawn under the HUD and the dialogue box, not over them.
  for (const GuiDrawItem& quad : s.world.system<Gui>().drawList()) EXPECT_EQ(quad.layer, GuiLayer::UnderUi);
  const std::vector<Snowfall::Flake> before = s.snow->flakesNow();
  s.camera->transform().setEulerAngles({0, 6, 0});  // a tenth of the 60-degree view
  s.world.step(1e-6f);
  for (size_t i = 0; i < before.size(); ++i) {
    float moved = s.snow->flakesNow()[i].x - before[i].x;
    if (moved > 0.5f) moved -= 1;
    if (moved < -0.5f) moved += 1;
    EXPECT_NEAR(moved, -0.1f * before[i].depth, 1e-3f);
  }

  EXPECT_TRUE(SnowWorld(-5).snow->flakesNow().empty());
  EXPECT_EQ(SnowWorld(1000000).snow->flakesNow().size(), 2000u);
}

}  // namespace
}  // namespace mh::art
