// The sky is drawn from a picture of it the renderer keeps between frames; a scripted event may
// change the sky's colours at any time, and the next frame must show the new sky, just as a renderer
// that never saw the old one draws it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_target.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/render_gl/gl_context.h"
#include "tests/render_gl/scene_pieces.h"

namespace mh {
namespace {

constexpr int kSize = 64;
constexpr Color kRed{0.9f, 0.2f, 0.1f, 1}, kGreen{0.2f, 0.9f, 0.1f, 1}, kBlue{0.1f, 0.1f, 0.9f, 1},
    kYellow{0.9f, 0.9f, 0.1f, 1};

struct SkyChange {
  const char* what;
  Vec3 lookAt;  // from the camera at the origin
  std::function<void(Environment&)> change;
};

TEST(RendererSkyTest, ANewEnvironmentShowsInTheNextFrame) {
  test::GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
  const SkyChange changes[] = {
      {"the sky's top", {0.3f, 10, 1}, [](Environment& e) { e.skyTopColor = kRed; }},
      {"the horizon", {0, 0.3f, 10}, [](Environment& e) { e.skyHorizonColor = kGreen; }},
      {"the ground", {0, -10, 1}, [](Environment& e) { e.groundColor = kBlue; }},
      {"the fog", {0, -0.2f, 10}, [](Environment& e) { e.fogColor = kYellow; }},
      {"fog off", {0, 0.05f, 10}, [](Environment& e) { e.fogDensity = 0; }},
  };
  for (const SkyChange& c : changes) {
    SCOPED_TRACE(c.what);
    World world;
    world.create("Sun").add<Light>();
    SceneObject& eye = world.create("Camera");
    eye.tag = "MainCamera";
    eye.add<Camera>();
    eye.transform().lookAt(c.lookAt);
    Renderer seenBefore;
    GlTarget target;
    const RgbaImage before = test::drawFrame(seenBefore, target, world, kSize);
    c.change(world.system<RenderSettings>().environment);
    const RgbaImage after = test::drawFrame(seenBefore, target, world, kSize);
    Renderer fresh;
    EXPECT_FALSE(after.rgba == before.rgba) << "the change does not show";
    EXPECT_TRUE(after.rgba == test::drawFrame(fresh, target, world, kSize).rgba);
  }
}

}  // namespace
}  // namespace mh
