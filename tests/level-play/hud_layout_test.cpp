// The shipped maps' HUD on the window shapes players use, with the house ad banner along the top:
// with the level's opening dialogue up, every piece and the dialogue box on the screen and clear
// of the banner, the touch controls out of the way; once the hunt is on, the touch controls back,
// big enough for a finger, and nothing under the banner or under another piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/gui/gui.h"
#include "engine/minimap/minimap_display.h"
#include "engine/net/net.h"
#include "engine/scenefile/scene_files.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "game/events/event_skipper.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

struct Piece {
  std::string path;
  ScreenRect rect;
};

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  const ScreenRect both = a.intersect(b);
  return both.size().x > 0 && both.size().y > 0;
}

bool onScreen(const ScreenRect& r, Vec2 screen) {
  return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y;
}

void expectApart(const std::vector<Piece>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(overlap(pieces[i].rect, pieces[j].rect)) << pieces[i].path << " and " << pieces[j].path;
}

// The touch controls with their size on a 1280 x 720 screen, in layout units.
const struct {
  const char* path;
  float side;
} kTouchControls[] = {{"HUD/Controls/PauseButton", 56}, {"HUD/Controls/Joystick", 190}, {"HUD/Controls/Attack1", 120},
                      {"HUD/Controls/Attack2", 96},     {"HUD/Controls/Jump", 96},      {"HUD/Controls/Boost", 96},
                      {"HUD/Controls/MagicButton", 96}};

struct MapCase {
  const char* scene;
  Vec2 screen;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.scene << " at " << c.screen.x << " x " << c.screen.y; }

class HudLayout : public ::testing::TestWithParam<MapCase> {
 protected:
  void SetUp() override {
    game::registerAllTypes();
    useContentDirectory(world, contentDir());
    world.system<Net>().setContentRoot(contentDir());  // the house-ad list and its banner
    // The banner comes on the same frame every time, however busy the machine is.
    world.system<Net>().setLockstep(true);
    world.system<AdNetwork>().setLockstep(true);
    screen = GetParam().screen;
    world.system<Ui>().setScreenSize(int(screen.x), int(screen.y));
    world.system<Gui>().setScreenSize(int(screen.x), int(screen.y));
  }

  Piece piece(const std::string& path) {
    const SceneObject* o = world.findPath(path);
    const std::optional<ScreenRect> r = o ? world.system<Ui>().rectOf(*o) : std::nullopt;
    EXPECT_TRUE(r) << path << " is not shown";
    return {path, r.value_or(ScreenRect{})};
  }

  // The minimap draws in the GUI pass: its background is the first picture of its texture.
  Piece minimap() {
    const auto* map = world.findPath("HUD/Minimap")->get<MinimapDisplay>();
    for (const GuiDrawItem& item : world.system<Gui>().drawList())
      if (item.kind == GuiDrawItem::Kind::Texture && item.texture.name == map->background.name)
        return {"minimap", ScreenRect::fromSize({item.rect.x, item.rect.y}, {item.rect.width, item.rect.height})};
    ADD_FAILURE() << "no minimap drawn";
    return {"minimap", {}};
  }

  World world;
  Vec2 screen;
};

TEST_P(HudLayout, EveryPieceShowsClearOfTheBannerAndOfEachOther) {
  ASSERT_TRUE(world.loadSceneNow(GetParam().scene));
  stepSeconds(world, 2.5f);  // the banner has come, the opening event's dialogue is up
  ASSERT_TRUE(isShown(world, "AdBanner/Picture"));
  ASSERT_TRUE(isShown(world, "EventUI/Dialogue"));
  const Piece banner = piece("AdBanner/Picture");
  const Piece dialogue = piece("EventUI/Dialogue");
  EXPECT_TRUE(onScreen(dialogue.rect, screen));
  EXPECT_FALSE(overlap(dialogue.rect, banner.rect)) << "the dialogue under the banner";

  std::vector<Piece> hud;
  for (const char* path : {"HUD/Time", "HUD/Progress", "HUD/Icon1", "HUD/Counter1", "HUD/Name1", "HUD/Gauges/Health",
                           "HUD/Gauges/Stamina", "HUD/Level", "HUD/Balance"})
    hud.push_back(piece(path));
  hud.push_back(minimap());
  std::vector<Piece> onTheScreen = hud;  // the bright map's plates too, which sit under pieces on purpose
  if (world.findPath("HUD/TargetPlate")) {
    onTheScreen.push_back(piece("HUD/TargetPlate"));
    onTheScreen.push_back(piece("HUD/TimePlate"));
  }
  for (const Piece& p : onTheScreen) {
    EXPECT_TRUE(onScreen(p.rect, screen)) << p.path;
    EXPECT_FALSE(overlap(p.rect, banner.rect)) << p.path << " under the banner";
  }

  // The touch controls make way for the dialogue while the event holds the game, and come back
  // with the hunt.
  for (const auto& c : kTouchControls) EXPECT_FALSE(isShown(world, c.path)) << c.path << " shown during the event";
  world.findPath("EventUI")->get<game::EventSkipper>()->SkipEvents();
  stepFrames(world, 1);
  ASSERT_FALSE(isShown(world, "EventUI/Dialogue"));

  if (world.findPath("HUD/TargetPlate")) {
    // The bright map's plates hold the target row, the clock and the status lines: they must clear
    // each other.
    expectApart({piece("HUD/TargetPlate"), piece("HUD/TimePlate"), piece("HUD/StatusPlate"),
                 piece("HUD/Controls/PauseButton"), minimap()});
  }
  std::vector<Piece> apart;  // nothing a finger aims at sits on another piece
  for (const auto& c : kTouchControls) {
    const Piece control = piece(c.path);
    const Vec2 size = control.rect.size();
    EXPECT_GE(std::min(size.x, size.y), 0.8f * c.side - 0.01f) << c.path << " shrinks below a finger's size";
    EXPECT_TRUE(onScreen(control.rect, screen)) << c.path;
    EXPECT_FALSE(overlap(control.rect, banner.rect)) << c.path << " under the banner";
    apart.push_back(control);
  }
  apart.insert(apart.end(), hud.begin(), hud.end());
  expectApart(apart);
}

std::string caseName(const ::testing::TestParamInfo<MapCase>& info) {
  return std::string(info.param.scene) + "_" + std::to_string(int(info.param.screen.x)) + "x" +
         std::to_string(int(info.param.screen.y));
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, HudLayout,
                         ::testing::Values(MapCase{"Jungle", {1280, 720}}, MapCase{"Jungle", {800, 600}},
                                           MapCase{"Jungle", {1920, 1080}}, MapCase{"Jungle", {720, 1280}},
                                           MapCase{"Snow", {1280, 720}}, MapCase{"Snow", {800, 600}},
                                           MapCase{"Snow", {1920, 1080}}, MapCase{"Snow", {720, 1280}}),
                         caseName);

}  // namespace
}  // namespace mh::test
