// Things that stand beside the sun's shadow box, and the terrain's chunks there, are drawn before
// the shadow map is finished, without sampling it: they must look just as they do with shadows
// off, while a caster near the camera still shades the ground, and nothing may go missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/gl_target.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "tests/render_gl/gl_context.h"
#include "tests/render_gl/scene_pieces.h"

namespace mh {
namespace {

constexpr int kSize = 96;

using test::addBox;

TEST(RendererBesideBoxTest, FarThingsLookAsWithoutShadowsAndNearShadowsStay) {
  test::GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  World world;
  SceneObject& sun = world.create("Sun");
  Light& light = sun.add<Light>();
  sun.transform().setEulerAngles({40, 160, 0});  // low, shining back towards the camera
  // Ground far wider than the sun's box, in chunks on both sides of its edge.
  test::addFlatGround(world, 65, 8);
  addBox(world, {0, 1.5f, 6}, {1.5f, 3, 1.5f}, {1, 0, 0, 1});                          // near: its shadow falls in view
  SceneObject& farAhead = addBox(world, {-40, 10, 180}, {20, 20, 20}, {0, 0, 1, 1});   // past the sun's box
  SceneObject& farAside = addBox(world, {60, 8, 150}, {12, 16, 12}, {0, 0.8f, 0, 1});  // and to the side
  test::addSkylessCamera(world, {0, 6, -6}, {0, 4, 100});

  Renderer renderer;
  GlTarget target;
  auto draw = [&] { return test::drawFrame(renderer, target, world, kSize); };
  const RgbaImage shadowed = draw();
  light.shadows = false;
  const RgbaImage plain = draw();
  farAhead.setActive(false), farAside.setActive(false);
  const RgbaImage plainNear = draw();

  // The far boxes' pixels (those they change) look the same either way; the ground near the
  // caster is darker with shadows on, and nowhere darker than a shadow makes it (a chunk left out
  // would show the black clear colour).
  size_t far = 0, shade = 0;
  for (size_t i = 0; i + 3 < plain.rgba.size(); i += 4) {
    if (plain.rgba[i] > plain.rgba[i + 1] + 40) continue;  // the red caster
    if (!std::equal(&plain.rgba[i], &plain.rgba[i + 3], &plainNear.rgba[i])) {
      ++far;
      for (size_t c = 0; c < 3; ++c) EXPECT_EQ(shadowed.rgba[i + c], plain.rgba[i + c]) << "pixel " << i / 4;
    } else {
      int darker = 0;
      for (size_t c = 0; c < 3; ++c) darker += int(plain.rgba[i + c]) - int(shadowed.rgba[i + c]);
      shade += darker > 12;
      const int bright = plain.rgba[i] + plain.rgba[i + 1] + plain.rgba[i + 2];
      EXPECT_LE(darker * 4, bright * 3) << "pixel " << i / 4;  // the ambient light stays
    }
  }
  EXPECT_GT(far, 30u);
  EXPECT_GT(shade, 20u);
}

}  // namespace
}  // namespace mh
