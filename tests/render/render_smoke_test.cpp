// Renders the demo scene and the jungle map with the real binary under a virtual X server (Mesa's
// software renderer) and checks the pictures: not blank, sky, ground and the lion where they belong,
// and the HUD's texts in the rectangles the scene gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/minimap/minimap_display.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/png.h"
#include "engine/render/render_scale.h"
#include "engine/scenefile/scene_files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/art/render_demo_director.h"
#include "game/art/render_demo_scene.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

constexpr int kFrames = 30;
constexpr float kDt = 1.0f / 60.0f;

struct Rgb {
  float r, g, b;
};

class Picture {
 public:
  explicit Picture(RgbaImage image) : image_(std::move(image)) {}
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Rgb at(int x, int y) const {
    const uint8_t* p = &image_.rgba[(size_t(y) * size_t(image_.width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  // Pixels inside [x0, x1) x [y0, y1) (clamped to the picture) that pass `test`.
  template <class Test>
  int count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height()); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, width()); ++x) n += test(at(x, y));
    return n;
  }
  float lumaVariance() const {
    double sum = 0, sq = 0;
    const double n = double(width()) * height();
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) {
        const Rgb c = at(x, y);
        const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        sum += l, sq += l * l;
      }
    return float(sq / n - (sum / n) * (sum / n));
  }

 private:
  RgbaImage image_;
};

bool skyBlue(Rgb c) { return c.b > 0.55f && c.b > c.r + 0.1f; }
bool grassGreen(Rgb c) { return c.g > c.r + 0.05f && c.g > c.b + 0.05f; }
bool lionFur(Rgb c) { return c.r > 0.4f && c.r > c.g * 1.15f && c.g > c.b * 1.3f; }
bool shirtRed(Rgb c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; }
bool pantsBlue(Rgb c) { return c.b > 0.35f && c.b > c.r * 1.8f && c.b > c.g * 1.3f; }
bool titleYellow(Rgb c) { return c.r > 0.8f && c.g > 0.65f && c.b < 0.4f; }
bool captionInk(Rgb c) { return c.b > c.r + 0.1f && c.r < 0.4f && c.g < 0.5f; }

// Where the scene puts things, from the same scene stepped the same way without a window.
struct Layout {
  ScreenRect title;
  Vec4 caption;
  Vec2 lion;  // pixels, origin top left
};

Layout demoLayout() {
  game::registerAllTypes();
  World world;
  addRenderDemoScene(world);
  EXPECT_TRUE(world.loadSceneNow("RenderDemo"));
  test::stepFrames(world, kFrames, kDt);
  Layout l;
  l.title = *world.system<Ui>().rectOf(*world.findPath("HUD/Title"));
  l.caption = RenderDemoDirector::captionRect(1280, 720);
  const Vec3 lion = world.find("Lion")->transform().position() + Vec3(0, 0.8f, 0);
  const Vec3 p = *world.system<Gui>().worldToScreen(lion);
  l.lion = {p.x, 720 - p.y};
  return l;
}

// Renders `frames` frames of a scene with the real binary under Xvfb, with the player's render
// scale set to `renderScale` when given; empty when that fails.
std::optional<RgbaImage> capture(const std::string& scene, int frames, const test::TempDir& dir,
                                 std::optional<float> renderScale = {}) {
  if (renderScale) {
    auto store = PrefsStore::open(dir / "prefs.db");
    store->setFloat(kRenderScaleKey, *renderScale);
    EXPECT_TRUE(store->save());
  }
  const std::string png = (dir / "frame.png").string();
  // Under the sanitizer build the child's leak report would only list the GL driver's and D-Bus's
  // allocations that outlive exit (they are not ours), so leak checking is left to the unit tests.
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' '" MH_BINARY_DIR
      "/maneholt' --screenshot '" +
      png + "' --frames " + std::to_string(frames) + " --scene " + scene + " --quiet --prefs '" +
      (dir / "prefs.db").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << "see " << command;
  return readPng(png);
}

bool haveXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

TEST(RenderSmoke, TheDemoSceneAndItsHudAreOnScreen) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  test::TempDir dir;
  auto image = capture("RenderDemo", kFrames, dir);
  ASSERT_TRUE(image);
  const Picture pic(std::move(*image));
  ASSERT_EQ(pic.width(), 1280);
  ASSERT_EQ(pic.height(), 720);

  EXPECT_GT(pic.lumaVariance(), 0.005f) << "the frame is (nearly) one colour";
  const int w = pic.width(), h = pic.height();
  EXPECT_GT(pic.count(0, 0, w, h / 8, skyBlue), w * h / 8 / 4) << "no sky at the top";
  EXPECT_GT(pic.count(0, h * 3 / 5, w, h * 9 / 10, grassGreen), w * h * 3 / 10 / 2) << "no ground at the bottom";

  const Layout l = demoLayout();
  const int lx = int(l.lion.x), ly = int(l.lion.y);
  EXPECT_GT(pic.count(lx - 120, ly - 150, lx + 120, ly + 150, lionFur), 300)
      << "no lion fur around " << lx << "," << ly;
  EXPECT_GT(pic.count(lx - 120, ly - 150, lx + 120, ly + 150, shirtRed), 100) << "no shirt on the lion";
  // The same window well to the left, on open ground, has hardly any of the lion's colours.
  auto lionish = [](Rgb c) { return lionFur(c) || shirtRed(c) || pantsBlue(c); };
  const int near = pic.count(lx - 120, ly - 150, lx + 120, ly + 150, lionish);
  const int far = pic.count(lx - 640, ly - 150, lx - 400, ly + 150, lionish);
  EXPECT_GT(near, far * 3 + 100) << "lion colours are everywhere, not just at the lion";

  // The title's letters are inside its rectangle and nowhere near it outside.
  const ScreenRect t = l.title;
  const int inTitle = pic.count(int(t.min.x), int(t.min.y), int(t.max.x), int(t.max.y), titleYellow);
  const int belowTitle = pic.count(int(t.min.x), int(t.max.y) + 10, int(t.max.x), int(t.max.y * 2) + 10, titleYellow);
  EXPECT_GT(inTitle, 150);
  EXPECT_LT(belowTitle, inTitle / 20);

  // The caption's ink is in the right part of its box (it is right-aligned), on the white backing.
  const Vec4 c = l.caption;
  const int x0 = int(c.x), y0 = int(c.y), x1 = int(c.x + c.z), y1 = int(c.y + c.w);
  EXPECT_GT(pic.count(x0, y0, x1, y1, [](Rgb p) { return p.r > 0.95f && p.g > 0.95f && p.b > 0.95f; }), 5000);
  const int right = pic.count((x0 + x1) / 2, y0, x1, y1, captionInk);
  EXPECT_GT(right, 150);
  EXPECT_GT(right, pic.count(x0, y0, x0 + 30, y1, captionInk) * 5);
}

// The jungle map as a player first sees it: the world drawn, and the HUD's countdown and the
// minimap where the scene and the GUI put them.
TEST(RenderSmoke, TheJungleAndItsHudAreOnScreen) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  test::TempDir dir;
  // Level 1's opening has been seen (step boolean 100 set), so the first frames are the level in
  // play, from behind the lion, rather than the opening's flight over the herd.
  const std::string seen = "'" MH_BINARY_DIR "/maneholt' prefs set-string EventBooleans " + std::string(100, '0') +
                           "1 --prefs '" + (dir / "prefs.db").string() + "' > /dev/null";
  ASSERT_EQ(std::system(seen.c_str()), 0) << seen;
  auto image = capture("Jungle", kFrames, dir);
  ASSERT_TRUE(image);
  const Picture pic(std::move(*image));
  ASSERT_EQ(pic.width(), 1280);
  EXPECT_GT(pic.lumaVariance(), 0.005f) << "the frame is (nearly) one colour";
  const int w = pic.width(), h = pic.height();
  EXPECT_GT(pic.count(0, h * 3 / 5, w, h, grassGreen), w * h * 2 / 5 / 4) << "no ground at the bottom";

  game::registerAllTypes();
  World world;
  useContentDirectory(world, test::contentDir());
  ASSERT_TRUE(world.loadSceneNow("Jungle"));
  test::stepFrames(world, kFrames, kDt);
  auto white = [](Rgb c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  auto whiteIn = [&](const ScreenRect& r) {
    return pic.count(int(r.min.x), int(r.min.y), int(r.max.x), int(r.max.y), white);
  };
  // The house banner comes from another thread, so the window run may show it by now or not yet;
  // while it shows, the HUD lays out below its 50-pixel strip. Take the layout the picture shows.
  const SceneObject& clock = *world.findPath("HUD/Time");
  const ScreenRect plain = *world.system<Ui>().rectOf(clock);
  Canvas& strip = world.create("BannerStrip").add<Canvas>();
  strip.reservedTop = 50;
  const ScreenRect belowStrip = *world.system<Ui>().rectOf(clock);
  const bool banner = whiteIn(belowStrip) > whiteIn(plain);
  strip.setEnabled(banner);
  // The countdown's digits are in its label's rectangle; the same strip just below has none.
  const ScreenRect t = banner ? belowStrip : plain;
  const int inClock = whiteIn(t);
  const int belowClock = pic.count(int(t.min.x), int(t.max.y) + 30, int(t.max.x), int(t.max.y) * 2 + 30, white);
  EXPECT_GT(inClock, 150) << "no countdown digits at " << t.min.x << "," << t.min.y;
  EXPECT_GT(inClock, belowClock * 4);
  // The minimap's dark ground fills its square in the top right corner.
  auto mapGround = [](Rgb c) { return c.g > c.r && c.g < 0.45f && c.b < 0.4f; };
  const auto& map = *world.findPath("HUD/Minimap")->get<MinimapDisplay>();
  // At the reference size of the HUD (1280 x 720) its sizes are pixels, a little less below a banner.
  const float scale = map.scaleOn({float(w), float(h)});
  ASSERT_FLOAT_EQ(scale, banner ? (720 - 50) / 720.0f : 1);
  const ScreenRect area = map.areaOn({float(w), float(h)});
  const int side = int(map.size * scale);
  const int x0 = int(area.max.x - (map.margin + map.size) * scale), y0 = int(area.min.y + map.margin * scale);
  EXPECT_GT(pic.count(x0, y0, x0 + side, y0 + side, mapGround), side * side / 3);
}

// At half render scale the scene is drawn at 640 x 360 and scaled up to the window: softer ground,
// while the HUD keeps the window's own resolution.
TEST(RenderSmoke, AHalfRenderScaleSoftensTheSceneButNotTheHud) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  test::TempDir fullDir, halfDir;
  auto fullImage = capture("RenderDemo", kFrames, fullDir);
  auto halfImage = capture("RenderDemo", kFrames, halfDir, 0.5f);
  ASSERT_TRUE(fullImage && halfImage);
  const Picture full(std::move(*fullImage)), half(std::move(*halfImage));
  ASSERT_EQ(half.width(), 1280);
  ASSERT_EQ(half.height(), 720);
  const int w = half.width(), h = half.height();
  EXPECT_GT(half.count(0, 0, w, h / 8, skyBlue), w * h / 8 / 4) << "no sky at the top";
  EXPECT_GT(half.count(0, h * 3 / 5, w, h * 9 / 10, grassGreen), w * h * 3 / 10 / 2) << "no ground at the bottom";

  // Sharpness: how much neighbouring pixels of the ground differ.
  auto detail = [&](const Picture& p) {
    double sum = 0;
    for (int y = h * 3 / 5; y < h * 9 / 10; ++y)
      for (int x = 0; x + 1 < w; ++x) {
        const Rgb a = p.at(x, y), b = p.at(x + 1, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    return sum;
  };
  EXPECT_LT(detail(half), detail(full) * 0.85) << "the scene was not drawn smaller";
  const ScreenRect t = demoLayout().title;
  const int fullTitle = full.count(int(t.min.x), int(t.min.y), int(t.max.x), int(t.max.y), titleYellow);
  const int halfTitle = half.count(int(t.min.x), int(t.min.y), int(t.max.x), int(t.max.y), titleYellow);
  EXPECT_GT(fullTitle, 150);
  EXPECT_NEAR(halfTitle, fullTitle, fullTitle / 10) << "the HUD's title changed with the scene's scale";
}

}  // namespace
}  // namespace mh
