#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/draw_list.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace mh::test {
namespace {

struct PlaceCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  ScreenRect at1x;  // on the 721 x 480 reference screen
  ScreenRect at2x;  // on a 1442 x 960 screen
};

class Layout : public UiTest {};

TEST_F(Layout, AnchorsAndPivotsFollowTheScreen) {
  const PlaceCase cases[] = {
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {110, 70}}, {{20, 40}, {220, 140}}},
      {"centred",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {100, 50},
       {{310.5f, 215}, {410.5f, 265}},
       {{621, 430}, {821, 530}}},
      {"bottom-right, pivot on its corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {50, 50},
       {{661, 420}, {711, 470}},
       {{1322, 840}, {1422, 940}}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -20},
       {{10, 10}, {711, 470}},
       {{20, 20}, {1422, 940}}},
      {"bar along the top", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 40}, {{0, 5}, {721, 45}}, {{0, 10}, {1442, 90}}},
  };
  canvas.referenceResolution = {721, 480};
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& o = world.create(c.what, &root);
    auto& rt = o.add<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.position = c.position;
    rt.size = c.size;
    ui.setScreenSize(721, 480);
    EXPECT_EQ(ui.rectOf(o), c.at1x);
    ui.setScreenSize(1442, 960);
    EXPECT_EQ(ui.rectOf(o), c.at2x);
  }
}

TEST_F(Layout, ReferenceResolutionBlendsWidthAndHeight) {
  struct {
    Vec2 screen;
    float match;
    float scale;
  } cases[] = {{{1600, 1200}, 0.5f, 2},
               {{1600, 600}, 0, 2},
               {{1600, 600}, 1, 1},
               {{1600, 600}, 0.5f, std::sqrt(2.0f)},
               {{400, 600}, 0.5f, std::sqrt(0.5f)}};
  Canvas c;
  c.referenceResolution = {800, 600};
  for (auto& k : cases) {
    c.matchWidthOrHeight = k.match;
    EXPECT_FLOAT_EQ(c.scaleFor(k.screen), k.scale) << k.screen.x << " x " << k.screen.y << " match " << k.match;
  }
  c.referenceResolution = {0, 0};
  EXPECT_FLOAT_EQ(c.scaleFor({1600, 600}), 1);
}

TEST_F(Layout, FittedInsideTheLayoutTakesTheSmallerRatioWhateverTheShape) {
  // A 1280 x 720 HUD on the window sizes players use, portrait included: always whole on screen.
  struct {
    Vec2 screen;
    float scale;
  } cases[] = {{{1280, 720}, 1}, {{800, 600}, 0.625f}, {{1920, 1080}, 1.5f}, {{720, 1280}, 0.5625f}, {{2560, 720}, 1}};
  Canvas c;
  c.referenceResolution = {1280, 720};
  c.fitInside = true;
  for (auto& k : cases) {
    EXPECT_FLOAT_EQ(c.scaleFor(k.screen), k.scale) << k.screen.x << " x " << k.screen.y;
    EXPECT_LE(1280 * c.scaleFor(k.screen), k.screen.x);
    EXPECT_LE(720 * c.scaleFor(k.screen), k.screen.y);
  }
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  const ScreenRect both = a.intersect(b);
  return both.size().x > 0 && both.size().y > 0;
}

bool inside(const ScreenRect& r, Vec2 screen) {
  return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y;
}

// An ad banner's canvas keeps its strip along the top edge: a fitted HUD laid out for 1280 x 720
// lays out below it whatever the screen's shape, so its clock never hides under the banner; other
// canvases keep the whole screen, and without the banner the HUD is where it always was.
TEST_F(Layout, AReservedStripKeepsFittedCanvasesClearOfIt) {
  canvas.referenceResolution = {1280, 720};
  canvas.fitInside = true;
  SceneObject& clock = world.create("clock", &root);
  auto& rt = clock.add<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0};
  rt.position = {0, 6}, rt.size = {220, 50};
  SceneObject& corner = world.create("corner", &root);
  auto& cr = corner.add<RectTransform>();
  cr.anchorMin = cr.anchorMax = cr.pivot = {1, 1};
  cr.size = {100, 100};

  SceneObject& menuRoot = world.create("menu");
  menuRoot.add<Canvas>().referenceResolution = {1280, 720};
  SceneObject& title = box("title", menuRoot, {0, 0}, {100, 40});

  SceneObject& bannerRoot = world.create("banner");
  Canvas& banner = bannerRoot.add<Canvas>();
  banner.reservedTop = 50;
  SceneObject& picture = world.create("picture", &bannerRoot);
  auto& pr = picture.add<RectTransform>();
  pr.anchorMin = pr.anchorMax = pr.pivot = {0.5f, 0};
  pr.size = {320, 50};

  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{1920, 1080}, Vec2{720, 1280}}) {
    SCOPED_TRACE(std::to_string(int(screen.x)) + " x " + std::to_string(int(screen.y)));
    ui.setScreenSize(int(screen.x), int(screen.y));
    banner.setEnabled(true);
    const ScreenRect bannerRect = *ui.rectOf(picture);
    const ScreenRect clockRect = *ui.rectOf(clock);
    EXPECT_FALSE(overlap(clockRect, bannerRect));
    EXPECT_TRUE(inside(clockRect, screen));
    EXPECT_TRUE(inside(*ui.rectOf(corner), screen));
    EXPECT_EQ(ui.rectOf(title)->min, Vec2(0, 0));  // not a fitted canvas: under the banner if it must

    banner.setEnabled(false);
    const float scale = std::min(screen.x / 1280, screen.y / 720);
    EXPECT_FLOAT_EQ(ui.rectOf(clock)->min.y, 6 * scale);
    EXPECT_FLOAT_EQ(ui.rectOf(corner)->max.y, screen.y);
  }

  // However much is asked, the strips leave the fitted layout half of the screen.
  banner.setEnabled(true);
  banner.reservedTop = 5000;
  banner.reservedBottom = 5000;
  ui.setScreenSize(1280, 720);
  const ScreenRect area = fitArea(world, {1280, 720});
  EXPECT_NEAR(area.min.y, 180, 1e-3);
  EXPECT_NEAR(area.max.y, 540, 1e-3);
}

// The strips counted are those of the canvases that are shown and top-level, however the world
// came to hold them: a nested, a switched-off, an inactive and a removed canvas keep nothing.
TEST_F(Layout, OnlyShownTopLevelCanvasesKeepTheirStrips) {
  auto strip = [&](const char* name, SceneObject* parent, float top, float bottom) -> Canvas& {
    Canvas& c = world.create(name, parent).add<Canvas>();
    c.reservedTop = top, c.reservedBottom = bottom;
    return c;
  };
  strip("banner", nullptr, 50, 0);
  strip("nested", &root, 0, 80);
  Canvas& off = strip("off", nullptr, 0, 60);
  off.setEnabled(false);
  strip("inactive", nullptr, 120, 0).object().setActive(false);
  world.remove(strip("removed", nullptr, 200, 0).object());
  world.step(1.0f / 60);  // removals take effect at the frame's end

  const Vec2 screen{1280, 720};
  EXPECT_EQ(fitArea(world, screen).min, Vec2(0, 50));
  EXPECT_EQ(fitArea(world, screen).max, screen);
  off.setEnabled(true);
  EXPECT_EQ(fitArea(world, screen).max, Vec2(1280, 660));
}

// A touch control with a scale floor keeps its finger size when the canvas shrinks (a wide HUD on
// an upright phone), grows away from the corner it is anchored to, and lays its children out at
// the same floor; on a larger screen it scales with the rest.
TEST_F(Layout, AScaleFloorKeepsAControlBigEnoughForAFinger) {
  canvas.referenceResolution = {1280, 720};
  canvas.fitInside = true;
  SceneObject& pad = world.create("pad", &root);
  auto& rt = pad.add<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
  rt.position = {-40, -40}, rt.size = {100, 100};
  rt.minScale = 0.8f;
  SceneObject& label = box("label", pad, {10, 10}, {50, 20});

  ui.setScreenSize(720, 1280);  // the canvas scale is 0.5625 here
  EXPECT_EQ(*ui.rectOf(pad), (ScreenRect{{720 - 112, 1280 - 112}, {720 - 32, 1280 - 32}}));
  EXPECT_EQ(*ui.rectOf(label), (ScreenRect{{720 - 104, 1280 - 104}, {720 - 64, 1280 - 88}}));

  ui.setScreenSize(1920, 1080);  // 1.5: above the floor
  EXPECT_EQ(*ui.rectOf(pad), (ScreenRect{{1920 - 210, 1080 - 210}, {1920 - 60, 1080 - 60}}));
}

TEST_F(Layout, ChildrenSitInsideTheirParentAndScaleWithIt) {
  SceneObject& panel = box("panel", root, {100, 100}, {200, 100});
  SceneObject& label = box("label", panel, {10, 10}, {50, 20});
  EXPECT_EQ(ui.rectOf(label), (ScreenRect{{110, 110}, {160, 130}}));

  // A scaled parent grows about its pivot (top left here), and its children with it.
  panel.transform().setLocalScale({2, 2, 1});
  EXPECT_EQ(ui.rectOf(panel), (ScreenRect{{100, 100}, {500, 300}}));
  EXPECT_EQ(ui.rectOf(label), (ScreenRect{{120, 120}, {220, 160}}));

  // An element without a rectangle of its own fills its parent.
  SceneObject& plain = world.create("plain", &panel);
  EXPECT_EQ(ui.rectOf(plain), ui.rectOf(panel));
}

TEST_F(Layout, GridPlacesActiveChildrenRowByRow) {
  SceneObject& grid = box("grid", root, {20, 30}, {330, 400});
  auto& g = grid.add<GridLayout>();
  g.cellSize = {100, 50};
  g.spacing = {10, 5};
  g.columns = 2;
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&box("cell" + std::to_string(i), grid, {999, 999}, {1, 1}));
  cells[1]->setActive(false);  // takes no cell

  EXPECT_EQ(ui.rectOf(*cells[0]), (ScreenRect{{20, 30}, {120, 80}}));
  EXPECT_EQ(ui.rectOf(*cells[2]), (ScreenRect{{130, 30}, {230, 80}}));
  EXPECT_EQ(ui.rectOf(*cells[4]), (ScreenRect{{130, 85}, {230, 135}}));
  EXPECT_FALSE(ui.rectOf(*cells[1]));

  g.columns = 0;  // as many as fit 330 units: three cells of 100 with 10 between
  EXPECT_EQ(ui.rectOf(*cells[4]), (ScreenRect{{20, 85}, {120, 135}}));
  g.centre = true;  // 320 used of 330: five to spare each side
  EXPECT_EQ(ui.rectOf(*cells[4]), (ScreenRect{{25, 85}, {125, 135}}));
  g.centre = false;

  grid.transform().setLocalScale({0, 0, 1});  // the first frame of a pop-in animation
  EXPECT_EQ(ui.rectOf(*cells[4])->size(), (Vec2{0, 0}));
}

TEST_F(Layout, ScrollOffsetStaysWithinTheContent) {
  SceneObject& view = box("view", root, {0, 0}, {200, 100});
  view.add<Image>();
  auto& scroll = view.add<ScrollView>();
  SceneObject& content = box("content", view, {0, 0}, {200, 10});  // grows with its grid
  auto& g = content.add<GridLayout>();
  g.cellSize = {200, 50};
  g.columns = 1;
  std::vector<SceneObject*> rows;
  for (int i = 0; i < 6; ++i) rows.push_back(&box("row" + std::to_string(i), content, {0, 0}, {1, 1}));
  scroll.content = &content;

  scroll.offset = {30, 500};  // horizontal scrolling is off; six rows of 50 overhang the view by 200
  ui.layout();
  EXPECT_EQ(scroll.offset, (Vec2{0, 200}));
  EXPECT_EQ(ui.rectOf(*rows[0]), (ScreenRect{{0, -200}, {200, -150}}));

  scroll.offset = {0, -5};
  ui.layout();
  EXPECT_EQ(scroll.offset, (Vec2{0, 0}));

  // Content smaller than the view does not scroll at all.
  rows[2]->setActive(false);
  rows[3]->setActive(false);
  rows[4]->setActive(false);
  rows[5]->setActive(false);
  scroll.offset = {0, 40};
  ui.layout();
  EXPECT_EQ(scroll.offset, (Vec2{0, 0}));
}

TEST_F(Layout, DrawListIsBackToFrontAcrossCanvases) {
  canvas.sortOrder = 1;
  SceneObject& backdrop = box("backdrop", root, {0, 0}, {721, 480});
  backdrop.add<Image>().color = {0, 0, 0, 0.5f};
  SceneObject& bar = box("bar", backdrop, {10, 10}, {100, 20});
  Image& fill = bar.add<Image>();
  fill.sprite = TextureRef{"bar"};
  fill.fill = 1.7f;
  SceneObject& title = box("title", backdrop, {10, 40}, {300, 30});
  Text& text = title.add<Text>();
  text.text = "Level 3";
  text.fontSize = 20;
  text.alignment = TextAlignment::Centre;
  box("hidden", backdrop, {0, 0}, {5, 5}).add<Image>();
  world.findPath("Canvas/backdrop/hidden")->setActive(false);

  SceneObject& lower = world.create("Lower");  // made later, but sorted below
  lower.add<Canvas>().sortOrder = 0;
  box("ground", lower, {0, 0}, {50, 50}).add<Image>();
  SceneObject& off = world.create("Off");
  off.add<Canvas>().setEnabled(false);
  box("never", off, {0, 0}, {50, 50}).add<Image>();

  canvas.referenceResolution = {721, 480};
  ui.setScreenSize(1442, 960);
  const std::vector<UiDrawItem> items = ui.drawList();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].source->name, "ground");
  EXPECT_EQ(items[1].source, &backdrop);
  EXPECT_EQ(items[1].color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(items[2].source, &bar);
  EXPECT_EQ(items[2].texture.name, "bar");
  EXPECT_FLOAT_EQ(items[2].fill, 1);  // drawn clamped
  EXPECT_EQ(items[2].rect, (ScreenRect{{20, 20}, {220, 60}}));
  EXPECT_EQ(items[3].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[3].text, "Level 3");
  EXPECT_FLOAT_EQ(items[3].fontSize, 40);  // scaled to the screen
  EXPECT_EQ(items[3].alignment, TextAlignment::Centre);
}

TEST_F(Layout, ScrolledContentIsClippedToTheView) {
  SceneObject& view = box("view", root, {100, 100}, {200, 100});
  view.add<Image>();
  auto& scroll = view.add<ScrollView>();
  SceneObject& content = box("content", view, {0, 0}, {200, 300});
  scroll.content = &content;
  box("row", content, {0, 50}, {200, 100}).add<Image>();

  const auto items = ui.drawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].rect, (ScreenRect{{100, 150}, {300, 250}}));
  EXPECT_EQ(items[1].clip, (ScreenRect{{100, 100}, {300, 200}}));
  // The part of the row below the view is not there for touches either.
  EXPECT_EQ(ui.hitTest({150, 175})->name, "row");
  EXPECT_EQ(ui.hitTest({150, 225}), nullptr);
}

}  // namespace
}  // namespace mh::test

namespace mh::test {
namespace {

// A wheel turned a quarter about its centre carries its children round with it: the label at its
// top lands at its left, drawn turned, and a touch there finds it.
TEST_F(Layout, TurnedElementsCarryTheirChildrenRound) {
  SceneObject& wheel = box("Wheel", root, {200, 200}, {200, 200});
  wheel.get<RectTransform>()->pivot = {0.5f, 0.5f};  // turns about its centre, (200, 200)
  wheel.add<Image>();
  wheel.transform().setLocalEulerAngles({0, 0, 90});
  SceneObject& label = box("Top", wheel, {90, 0}, {20, 20});
  label.add<Image>();

  const UiLayout l = ui.layout();
  const UiNode* node = l.find(label);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->rect, (ScreenRect{{190, 100}, {210, 120}}));  // laid out unturned
  const Vec2 centre = node->toScreen(node->rect.centre());
  EXPECT_NEAR(centre.x, 110, 1e-3);
  EXPECT_NEAR(centre.y, 200, 1e-3);
  EXPECT_EQ(ui.hitTest({110, 200}), &label);
  EXPECT_EQ(ui.hitTest({200, 110}), &wheel);  // where the label would be unturned

  const auto items = ui.drawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NEAR(items[1].turn.angle, 3.14159265f / 2, 1e-5);
  EXPECT_LT(glm::length(items[0].turn.apply(items[0].rect.centre()) - Vec2(200, 200)), 1e-3f);
}

}  // namespace
}  // namespace mh::test
