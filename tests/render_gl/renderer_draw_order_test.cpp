// The camera pass draws near to far so the depth test throws hidden pixels away before they are
// shaded: counted with an occlusion query, the pixels shaded in a frame come to the pixels seen.
// Boxes stand on a terrain in a row going away from the camera, each hiding part of the one behind
// it; they are made far first, so only the renderer's order puts the near ones first, and the
// ground under them must come after them.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_target.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "tests/render_gl/gl_context.h"
#include "tests/render_gl/scene_pieces.h"

namespace mh {
namespace {

constexpr int kSize = 160;
constexpr Color kClear{1, 0, 1, 1};

struct Shading {
  GLuint64 shaded = 0;  // fragments that passed the depth test
  int seen = 0;         // pixels not left at the clear colour
};

Shading drawAndCount(World& world) {
  Renderer renderer;
  GlTarget target;
  target.bind(kSize, kSize);
  GLuint query = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_SAMPLES_PASSED, query);
  renderer.drawScene(world, kSize, kSize);
  glEndQuery(GL_SAMPLES_PASSED);
  Shading out;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &out.shaded);
  glDeleteQueries(1, &query);
  const RgbaImage image = target.read();
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    out.seen += !(image.rgba[i] == 255 && image.rgba[i + 1] == 0 && image.rgba[i + 2] == 255);
  return out;
}

TEST(RendererDrawOrderTest, EachPixelSeenIsShadedOnce) {
  test::GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  World world;
  SceneObject& sun = world.create("Sun");
  sun.transform().setEulerAngles({60, 0, 0});
  sun.add<Light>().shadows = false;  // the shadow pass would count its own fragments
  test::addFlatGround(world, 33, 2);
  for (float z : {20.0f, 16.0f, 12.0f, 8.0f, 4.0f}) test::addBox(world, {0, 1.5f, z}, {3, 3, 1}, {1, 0, 0, 1});
  SceneObject& eye = world.create("Camera");
  eye.tag = "MainCamera";
  auto& camera = eye.add<Camera>();
  camera.drawSky = false;
  camera.clearColor = kClear;
  eye.transform().setPosition({0, 4, -4});
  eye.transform().lookAt({0, 2, 16});

  const Shading s = drawAndCount(world);
  ASSERT_GT(s.seen, kSize * kSize / 3) << "the ground and the boxes fill much of the picture";
  // Triangles that share an edge share no pixel, so the only slack is where depths tie.
  EXPECT_LE(double(s.shaded), s.seen * 1.01) << s.shaded << " fragments shaded for " << s.seen << " pixels seen";
  EXPECT_GE(double(s.shaded), double(s.seen));
}

}  // namespace
}  // namespace mh
