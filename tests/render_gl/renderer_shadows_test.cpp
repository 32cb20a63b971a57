// The sun's shadows on a real GL context: a caster darkens the ground where its shadow falls,
// whichever way it faces the sun, and nothing darkens where no caster stands. The shadow pass
// draws only the faces turned to the sun, so a shape whose winding were wrong for the light, or an
// open plane whose back is turned to it, would lose its shadow here.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_target.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "tests/render_gl/gl_context.h"

namespace mh {
namespace {

constexpr int kSize = 160;

struct Caster {
  const char* name;
  MeshShape shape;
  Vec3 size;
  float pitch;  // degrees about X: 180 turns a plane's face from the sun to the ground
};

class RendererShadowsTest : public testing::TestWithParam<Caster> {
 protected:
  void SetUp() override {
    if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  }
  test::GlContext gl;
};

float luma(const RgbaImage& image, Vec3 screen) {
  // Screen points count up from the bottom; the picture's rows run from the top.
  const int x = int(screen.x), y = kSize - 1 - int(screen.y);
  const uint8_t* p = &image.rgba[(size_t(y) * kSize + size_t(x)) * 4];
  return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f;
}

TEST_P(RendererShadowsTest, ACasterDarkensTheGroundWhereItsShadowFalls) {
  World world;
  SceneObject& sun = world.create("Sun");
  sun.transform().setEulerAngles({60, 0, 0});  // down and along +Z
  sun.add<Light>();
  SceneObject& ground = world.create("Ground");
  auto& floor = ground.add<MeshRenderer>();
  floor.size = {30, 0.2f, 30};
  floor.castShadows = false;
  ground.transform().setPosition({0, -0.1f, 0});
  SceneObject& caster = world.create("Caster");
  auto& shape = caster.add<MeshRenderer>();
  shape.shape = GetParam().shape;
  shape.size = GetParam().size;
  caster.transform().setPosition({0, 2, 0});
  caster.transform().setEulerAngles({GetParam().pitch, 0, 0});
  SceneObject& eye = world.create("Camera");
  eye.tag = "MainCamera";
  eye.add<Camera>();
  eye.transform().setPosition({-9, 9, -4});
  eye.transform().lookAt({0, 0, 2});

  const Vec3 light = sun.transform().forward();
  ASSERT_LT(light.y, -0.5f) << "the sun shines down";
  const Vec3 shadowed = Vec3(0, 2, 0) - light * (2 / -light.y);  // under the caster along the light
  const Vec3 lit = shadowed + Vec3(5, 0, 0);

  Renderer renderer;
  GlTarget target;
  target.bind(kSize, kSize);
  renderer.drawScene(world, kSize, kSize);
  const RgbaImage picture = target.read();
  const CameraView view = makeCameraView(*eye.get<Camera>(), 1);
  const Vec2 screen(kSize);
  const float dark = luma(picture, projectToScreen(view, shadowed, screen));
  const float bright = luma(picture, projectToScreen(view, lit, screen));
  EXPECT_LT(dark, bright * 0.8f) << GetParam().name << ": shadowed " << dark << ", lit " << bright;
  EXPECT_GT(renderer.stats().casters, 0u);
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
