#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/minimap/minimap_display.h"
#include "engine/minimap/minimap_marker.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

class MinimapTest : public ::testing::Test {
 protected:
  MinimapTest() {
    gui.setScreenSize(800, 600);
    SceneObject& centre = world.create("Centre");
    SceneObject& map = world.create("Map");
    MinimapDisplay& display = map.add<MinimapDisplay>();
    display.follow = &centre;
    display.range = 10;
  }

  MinimapMarker& marker(const std::string& icon, Vec3 at) {
    SceneObject& o = world.create(icon);
    o.transform().setPosition(at);
    MinimapMarker& m = o.add<MinimapMarker>();
    m.icon = TextureRef{icon};
    return m;
  }

  // The icons drawn in the last frame, sorted (the background is left out).
  std::vector<std::string> drawnIcons() {
    stepFrames(world, 1);
    std::vector<std::string> out;
    for (const GuiDrawItem& item : gui.drawList())
      if (item.kind == GuiDrawItem::Kind::Texture && item.texture.name != "MinimapBack")
        out.push_back(item.texture.name);
    std::sort(out.begin(), out.end());
    return out;
  }

  World world;
  Gui& gui = world.system<Gui>();
};

// Only enabled markers with an icon, on active objects within range, are drawn; markers that come,
// go, switch off or move out of range are followed from frame to frame.
TEST_F(MinimapTest, DrawsTheLiveMarkersInRange) {
  marker("near", {3, 0, 3});
  marker("far", {30, 0, 0});
  marker("off", {1, 0, 0}).setEnabled(false);
  marker("", {1, 0, 1});
  MinimapMarker& hidden = marker("hidden", {0, 0, 1});
  hidden.object().setActive(false);
  MinimapMarker& going = marker("going", {-2, 0, 0});
  MinimapMarker& moving = marker("moving", {2, 0, -2});
  SceneObject& parent = world.create("Parent");
  MinimapMarker& child = marker("child", {0, 0, 0});
  child.object().setParent(&parent);
  EXPECT_EQ(drawnIcons(), (std::vector<std::string>{"child", "going", "moving", "near"}));

  world.remove(going.object());
  moving.transform().setPosition({50, 0, 0});
  parent.transform().setPosition({40, 0, 0});  // the child goes out of range with its parent
  hidden.object().setActive(true);
  marker("late", {0, 0, -4});
  EXPECT_EQ(drawnIcons(), (std::vector<std::string>{"hidden", "late", "near"}));
}

// Where a marker lands: north is up, the edge is `range` away, beyond it nothing.
TEST(MinimapProjection, MapsTheRangeOntoTheSquare) {
  struct Case {
    Vec3 position;
    bool shown;
    Vec2 at;
  } cases[] = {{{0, 0, 0}, true, {150, 150}},     {{10, 0, 0}, true, {200, 150}}, {{0, 0, 10}, true, {150, 100}},
               {{-10, 0, -10}, true, {100, 200}}, {{10.5f, 0, 0}, false, {}},     {{0, 0, -11}, false, {}}};
  for (const Case& c : cases) {
    Vec2 at{0};
    EXPECT_EQ(MinimapDisplay::project({0, 0, 0}, c.position, 10, {100, 100}, 100, at), c.shown);
    if (c.shown) {
      EXPECT_FLOAT_EQ(at.x, c.at.x);
      EXPECT_FLOAT_EQ(at.y, c.at.y);
    }
  }
}

}  // namespace
}  // namespace mh::test
