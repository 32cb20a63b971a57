// The sun's shadows on a real GL context: each kind of caster darkens the ground under it along
// the light. The shadow pass draws only the faces turned to the sun, so an open plane whose back
// is turned to it would lose its shadow here if it were not drawn from both sides.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_target.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "tests/render_gl/gl_context.h"
#include "tests/render_gl/scene_pieces.h"

namespace mh {
namespace {

constexpr int kSize = 160;

struct Caster {
  const char* name;
  MeshShape shape;
  Vec3 size;
  float pitch;  // degrees about X: 180 turns a plane's face from the sun to the ground
};
void PrintTo(const Caster& c, std::ostream* os) { *os << c.name; }

class RendererShadowsTest : public testing::TestWithParam<Caster> {
 protected:
  void SetUp() override {
    if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  }
  test::GlContext gl;
};

// Pixels of the ground in shade: greyer than the sunlit white ground, and not the red caster.
int shadedGround(const RgbaImage& image) {
  int n = 0;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const int r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
    const bool red = r > g + 60 && r > b + 60;
    n += !red && g < 200 && b > 60;  // the sky-tinted ambient light alone
  }
  return n;
}

SceneObject& addSun(World& world) {
  SceneObject& sun = world.create("Sun");
  sun.transform().setEulerAngles({60, 0, 0});
  sun.add<Light>();
  return sun;
}

SceneObject& addCaster(World& world, MeshShape shape, Vec3 size, float pitch) {
  SceneObject& caster = world.create("Caster");
  auto& mesh = caster.add<MeshRenderer>();
  mesh.shape = shape;
  mesh.size = size;
  mesh.color = {1, 0, 0, 1};
  caster.transform().setPosition({0, 2, 0});
  caster.transform().setEulerAngles({pitch, 0, 0});
  return caster;
}

struct Shade {
  int without, with;  // shaded ground pixels without the caster and with it
};

// Draws the world from `from` (by default above and beside the caster) looking at `at`, once with
// the caster hidden and once shown.
Shade shadeOfCaster(World& world, SceneObject& caster, Renderer& renderer, Vec3 from = {-9, 9, -4},
                    Vec3 at = {0, 0, 2}) {
  SceneObject& eye = world.create("Camera");
  eye.tag = "MainCamera";
  eye.add<Camera>().drawSky = false;
  eye.transform().setPosition(from);
  eye.transform().lookAt(at);
  GlTarget target;
  auto draw = [&] { return shadedGround(test::drawFrame(renderer, target, world, kSize)); };
  const int without = (caster.setActive(false), draw());
  return {without, (caster.setActive(true), draw())};
}

TEST_P(RendererShadowsTest, ACasterDarkensTheGroundWhereItsShadowFalls) {
  World world;
  SceneObject& sun = addSun(world);
  SceneObject& ground = world.create("Ground");
  auto& floor = ground.add<MeshRenderer>();
  floor.size = {30, 0.2f, 30};
  floor.castShadows = false;
  ground.transform().setPosition({0, -0.1f, 0});
  SceneObject& caster = addCaster(world, GetParam().shape, GetParam().size, GetParam().pitch);
  ASSERT_LT(sun.transform().forward().y, -0.5f) << "the sun shines down";

  Renderer renderer;
  const auto [without, with] = shadeOfCaster(world, caster, renderer);
  EXPECT_GT(renderer.stats().casters, 0u);
  // The shadow of a 2 m caster 2 m up covers a few hundred of these pixels.
  EXPECT_GT(with - without, 100) << GetParam().name << ": " << without << " shaded pixels without the caster, " << with
                                 << " with it";
}

// A flat slab of `size` over a terrain far wider than the sun's shadow box, drawn in chunks, seen
// from `from` looking at `at`.
Shade shadeOnTerrain(Vec3 size, Vec3 from = {-9, 9, -4}, Vec3 at = {0, 0, 2}) {
  World world;
  addSun(world);
  test::addFlatGround(world, 65, 4);
  SceneObject& caster = addCaster(world, MeshShape::Box, size, 0);
  Renderer renderer;
  return shadeOfCaster(world, caster, renderer, from, at);
}

// The chunk under the caster takes its shadow like any other ground.
TEST(RendererTerrainShadowsTest, ACasterDarkensTheTerrainChunkUnderIt) {
  test::GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  const auto [without, with] = shadeOnTerrain({2, 0.3f, 2});
  EXPECT_GT(with - without, 100) << without << " shaded pixels without the caster, " << with << " with it";
}

// Far down the view the shadow comes from the coarser of the sun's two cascades, the near ground's
// from the finer one: a caster there darkens the ground as well.
TEST(RendererTerrainShadowsTest, ACasterFarDownTheViewDarkensTheTerrainToo) {
  test::GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  const auto [without, with] = shadeOnTerrain({8, 0.3f, 8}, {0, 10, -44}, {0, 0, 0});
  // About a hundred and twenty pixels of shade at this distance.
  EXPECT_GT(with - without, 60) << without << " shaded pixels without the caster, " << with << " with it";
}

// The map's depth steps are far finer than the lit shader's bias: a caster's faces turned to the
// sun, flat, tilted and curved, in the fine cascade and the coarse one, look as with shadows off.
TEST(RendererSelfShadowTest, ASunlitCasterTakesNoShadowOfItsOwn) {
  test::GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  World world;
  Light& light = *addSun(world).get<Light>();
  // Side by side across the light, so none falls in another's shadow.
  for (float x : {-6.0f, 0.0f, 6.0f})
    addCaster(world, MeshShape::Sphere, {2, 2, 2}, 0).transform().setPosition({x, 2, 0});
  for (float x : {-3.0f, 3.0f}) addCaster(world, MeshShape::Box, {2, 2, 2}, 35).transform().setPosition({x, 2, 0});
  addCaster(world, MeshShape::Sphere, {6, 6, 6}, 0).transform().setPosition({0, 3, 40});  // in the coarse box
  test::addSkylessCamera(world, {0, 12, -14}, {0, 2, 8});

  Renderer renderer;
  GlTarget target;
  auto draw = [&] { return test::drawFrame(renderer, target, world, kSize); };
  const RgbaImage shadowed = draw();
  EXPECT_EQ(renderer.stats().casters, 6u);
  light.shadows = false;
  const RgbaImage plain = draw();
  int lit = 0, shaded = 0;
  for (size_t i = 0; i + 3 < plain.rgba.size(); i += 4) {
    lit += plain.rgba[i] > 0;
    shaded += int(plain.rgba[i]) - int(shadowed.rgba[i]) > 2;
  }
  EXPECT_GT(lit, 1000);
  EXPECT_EQ(shaded, 0) << "of " << lit << " pixels of the casters";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RendererShadowsTest,
                         testing::Values(Caster{"box", MeshShape::Box, {2, 0.3f, 2}, 0},
                                         Caster{"sphere", MeshShape::Sphere, {2, 2, 2}, 0},
                                         Caster{"plane facing the sun", MeshShape::Plane, {2, 1, 2}, 0},
                                         Caster{"plane turned from the sun", MeshShape::Plane, {2, 1, 2}, 180}),
                         [](const testing::TestParamInfo<Caster>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace mh
