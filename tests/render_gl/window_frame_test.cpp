// A player's frame goes straight into the window's back buffer; screenshots are read from an
// off-screen picture. The two must show the same picture, the right way up and in the same channel
// order, at full size and when a scene drawn smaller is brought to the window's size. The window
// keeps its channels in another order, so a software rasteriser may round a rare pixel the other
// way when it shades straight into it; a copy between the two changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_target.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "tests/render_gl/gl_context.h"

namespace mh {
namespace {

constexpr int kSize = test::GlContext::kWindowSize;

class WindowFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
    SceneObject& sun = world.create("Sun");
    sun.add<Light>();
    sun.transform().setEulerAngles({60, 20, 0});
    addBox("Ground", {0, -0.1f, 0}, {20, 0.2f, 20}, {0.9f, 0.9f, 0.9f, 1});
    // Three colours off the centre line: a picture upside down or with red and blue swapped differs.
    addBox("Red", {-2, 1, 0}, {1, 2, 1}, {1, 0, 0, 1});
    addBox("Blue", {2, 0.5f, 1}, {1, 1, 1}, {0, 0, 1, 1});
    addBox("Green", {0, 3, -1}, {1, 0.5f, 1}, {0, 1, 0, 1});
    SceneObject& eye = world.create("Camera");
    eye.tag = "MainCamera";
    eye.add<Camera>();  // with the sky: its pixels are part of the frame too
    eye.transform().setPosition({-3, 4, -8});
    eye.transform().lookAt({0, 1, 0});
  }
  void addBox(const char* name, Vec3 at, Vec3 size, Color color) {
    SceneObject& box = world.create(name);
    auto& mesh = box.add<MeshRenderer>();
    mesh.size = size;
    mesh.color = color;
    box.transform().setPosition(at);
  }
  static void bindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kSize, kSize);
  }
  // Distinct colours in the picture: a blank or one-colour frame would match anything.
  struct Difference {
    int largest = 0;    // in any channel, of 255
    size_t pixels = 0;  // that differ at all
  };
  static Difference difference(const RgbaImage& a, const RgbaImage& b) {
    Difference d;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
      int most = 0;
      for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
      d.largest = std::max(d.largest, most);
      d.pixels += most > 0;
    }
    return d;
  }
  static size_t colours(const RgbaImage& image) {
    std::vector<uint32_t> seen;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
      seen.push_back(uint32_t(image.rgba[i]) << 16 | uint32_t(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    std::sort(seen.begin(), seen.end());
    return size_t(std::unique(seen.begin(), seen.end()) - seen.begin());
  }

  test::GlContext gl;
  World world;
};

TEST_F(WindowFrameTest, AFrameDrawnIntoTheWindowHoldsTheOffScreenPicture) {
  Renderer renderer;
  GlTarget target;
  target.bind(kSize, kSize);
  renderer.drawScene(world, kSize, kSize);
  const RgbaImage offScreen = target.read();
  bindWindow();
  renderer.drawScene(world, kSize, kSize);
  const RgbaImage window = readFramebuffer(0, kSize, kSize);
  EXPECT_GT(colours(offScreen), 20u);
  ASSERT_EQ(window.rgba.size(), offScreen.rgba.size());
  const Difference d = difference(window, offScreen);
  EXPECT_LE(d.largest, 1);
  EXPECT_LE(d.pixels, window.rgba.size() / 4 / 100) << "of " << kSize * kSize << " pixels";
}

TEST_F(WindowFrameTest, ASceneDrawnSmallerFillsTheWindowAsItFillsAnOffScreenFrame) {
  Renderer renderer;
  GlTarget scene, frame;
  scene.bind(kSize / 2, kSize / 2);
  renderer.drawScene(world, kSize / 2, kSize / 2);
  frame.bind(kSize, kSize);
  scene.copyTo(frame);
  bindWindow();
  scene.present(kSize, kSize);
  const RgbaImage offScreen = frame.read(), window = readFramebuffer(0, kSize, kSize);
  EXPECT_GT(colours(offScreen), 20u);
  EXPECT_TRUE(window.rgba == offScreen.rgba);
}

// Under the sky a frame's colours are not cleared: the sky itself must cover every pixel that
// nothing else does, and nothing of an earlier frame may show through where a thing has gone.
TEST_F(WindowFrameTest, UnderTheSkyNothingOfAnEarlierFrameShowsThrough) {
  Renderer renderer;
  GlTarget after, fresh;
  after.bind(kSize, kSize);
  renderer.drawScene(world, kSize, kSize);
  world.find("Red")->transform().setPosition({0, -50, 0});  // out of sight below the ground
  world.find("Blue")->transform().setPosition({2, 1.5f, 1});
  renderer.drawScene(world, kSize, kSize);
  const RgbaImage moved = after.read();

  fresh.bind(kSize, kSize);
  glClearColor(1, 0, 1, 1);  // a colour neither the sky nor the boxes have
  glClear(GL_COLOR_BUFFER_BIT);
  renderer.drawScene(world, kSize, kSize);
  const RgbaImage alone = fresh.read();
  EXPECT_GT(colours(alone), 20u);
  EXPECT_TRUE(moved.rgba == alone.rgba);
  size_t magenta = 0;
  for (size_t i = 0; i + 3 < alone.rgba.size(); i += 4)
    magenta += alone.rgba[i] == 255 && alone.rgba[i + 1] == 0 && alone.rgba[i + 2] == 255;
  EXPECT_EQ(magenta, 0u);
}

}  // namespace
}  // namespace mh
