/*
 * Checks which button a click reaches and when it fires, through direct calls to Ui and through
 * pointer and touch input. Bindings report to a probe that collects button numbers in order, so
 * the tests compare whole click histories. Input is queued first and takes effect at the next
 * step(), whereas clickAt() and click() act at once.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace mh::test {
namespace {

// `below` must be made before `above`, because sibling order decides which is on top; members are
// initialised in the order they are declared, so keep these two as they are.
class Clicks : public UiTest {
 protected:
  // Two buttons overlapping in (150..200, 100..150); the later sibling is on top.
  Clicks()
      : below(button("below", root, {100, 100}, {100, 50}, 1)),
        above(button("above", root, {150, 100}, {100, 50}, 2)) {}
  const Vec2 overlap{175, 125};
  Button& below;
  Button& above;
};

TEST_F(Clicks, ReachTheTopmostButtonAndCallItsBindingWithItsArgument) {
  EXPECT_EQ(ui.clickAt(overlap), &above.object());
  EXPECT_EQ(ui.clickAt({120, 125}), &below.object());
  EXPECT_EQ(ui.clickAt({10, 10}), nullptr);  // empty canvas
  EXPECT_EQ(probe.clicks, (std::vector<int>{2, 1}));

  ui.click(below.object());  // its centre is under `above`, which gets the click
  EXPECT_EQ(probe.clicks, (std::vector<int>{2, 1, 2}));
}

// The sort order outranks the order of creation, and a change to it counts at the very next click
// without a step.
TEST_F(Clicks, HigherCanvasSortOrderIsOnTop) {
  SceneObject& overlay = world.create("Overlay");
  overlay.add<Canvas>().sortOrder = -1;  // made later, still drawn below
  button("under", overlay, {150, 100}, {100, 50}, 3);
  EXPECT_EQ(ui.clickAt(overlap), &above.object());
  overlay.get<Canvas>()->sortOrder = 1;
  ui.clickAt(overlap);
  EXPECT_EQ(probe.clicks, (std::vector<int>{2, 3}));
}

// Two things are at play: the picture's hit test decides whether a button stops the click, and the
// button's own state decides whether the click then does anything. An empty list means that
// neither button fired.
TEST_F(Clicks, WhatBlocksAndWhatLetsThrough) {
  struct Case {
    const char* what;
    void (*arrange)(Button& top);
    std::vector<int> expected;  // clicks from one click at the overlap
  } cases[] = {
      {"non-interactable button swallows the click", [](Button& b) { b.interactable = false; }, {}},
      {"disabled button component: the picture alone still blocks", [](Button& b) { b.setEnabled(false); }, {}},
      {"locked and not hit-tested passes it on",
       [](Button& b) {
         // Being locked alone would still swallow the click, as the first case shows; the hit test
         // has to be off too.
         b.interactable = false;
         b.object().get<Image>()->hitTest = false;
       },
       {1}},
      {"hidden button is not there", [](Button& b) { b.object().setActive(false); }, {1}},
      {"invisible but hit-tested still takes it", [](Button& b) { b.object().get<Image>()->color.a = 0; }, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World fresh;  // each case starts from its own pair of buttons
    Ui& u = fresh.system<Ui>();
    u.setScreenSize(721, 480);
    SceneObject& r = fresh.create("Canvas");
    r.add<Canvas>();
    // The bindings point at this object and name the component and method to call by string.
    SceneObject& rec = fresh.create("probe");
    Probe& p = rec.add<Probe>();
    auto make = [&](const char* name, Vec2 at, int which) -> Button& {
      SceneObject& o = fresh.create(name, &r);
      auto& rt = o.add<RectTransform>();
      // With anchors and pivot at zero, `position` is the button's corner measured from the
      // canvas's corner, the same layout as the fixture's pair.
      rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
      rt.position = at;
      rt.size = {100, 50};
      o.add<Image>();
      auto& b = o.add<Button>();
      b.onClick.push_back(Binding{&rec, "UiProbe", "Clicked", Value(which)});
      return b;
    };
    make("below", {100, 100}, 1);
    Button& top = make("above", {150, 100}, 2);
    c.arrange(top);
    u.clickAt(overlap);
    EXPECT_EQ(p.clicks, c.expected);
  }
}

// The lock is undone before the button is hidden, so each refusal has a single cause. Switching
// off the canvas then takes out `below`, which is itself still active and unlocked.
TEST_F(Clicks, FromCodeDoNothingOnHiddenOrLockedButtons) {
  above.interactable = false;
  EXPECT_EQ(ui.click(above.object()), nullptr);
  above.interactable = true;
  above.object().setActive(false);
  EXPECT_EQ(ui.click(above.object()), nullptr);
  canvas.setEnabled(false);
  EXPECT_EQ(ui.click(below.object()), nullptr);
  EXPECT_EQ(ui.clickAt({120, 125}), nullptr);
  EXPECT_TRUE(probe.clicks.empty());
}

// The label is a child of the button and covers it fully. The hit test names the label itself,
// while the click goes up to the button that holds it.
TEST_F(Clicks, OnALabelReachTheButtonItBelongsTo) {
  SceneObject& label = box("label", above.object(), {0, 0}, {100, 50});
  label.add<Text>().hitTest = true;
  EXPECT_EQ(ui.hitTest(overlap), &label);
  EXPECT_EQ(ui.clickAt(overlap), &above.object());
  EXPECT_EQ(probe.clicks, (std::vector<int>{2}));
}

TEST_F(Clicks, APanelOnTopBlocksWhatIsBehindIt) {
  // The panel fills the 721 by 480 screen and has a picture but no button, so it takes the click
  // and nothing fires.
  box("panel", root, {0, 0}, {721, 480}).add<Image>();
  EXPECT_EQ(ui.clickAt(overlap), nullptr);
  world.findPath("Canvas/panel")->setActive(false);  // panels are shown and hidden by activation
  ui.clickAt(overlap);
  EXPECT_EQ(probe.clicks, (std::vector<int>{2}));
}

// Covers a press and release within one frame, a release over a different button, which clicks
// neither, and a pointer that strays and comes back before release, which still clicks.
TEST_F(Clicks, ComeFromThePointerPressedAndReleasedOnTheSameButton) {
  input.pressPointer(overlap);
  input.releasePointer(overlap);  // a tap within one frame
  step();
  EXPECT_EQ(probe.clicks, (std::vector<int>{2}));

  input.pressPointer(overlap);
  step();
  EXPECT_EQ(probe.clicks.size(), 1u);  // not yet: a click is the release
  input.movePointer({120, 125});
  input.releasePointer({120, 125});  // let go over the other button
  step();
  EXPECT_EQ(probe.clicks.size(), 1u);

  input.pressPointer({120, 125});
  step();
  input.movePointer({600, 400});
  step();
  input.movePointer({120, 125});  // back over it before letting go
  input.releasePointer({120, 125});
  step();
  EXPECT_EQ(probe.clicks, (std::vector<int>{2, 1}));
}

// Touch and pointer report the same tap here, and only one click may come of it. The mouse click
// afterwards shows that the pointer is not ignored for good.
TEST_F(Clicks, AFingerClicksOnceThoughTheScreenEchoesItAsThePointer) {
  input.pressTouch(0, overlap);
  input.pressPointer(overlap);
  step();
  input.releaseTouch(0, overlap);
  input.releasePointer(overlap);
  step();
  EXPECT_EQ(probe.clicks, (std::vector<int>{2}));

  input.pressPointer(overlap);  // a mouse again, no fingers
  input.releasePointer(overlap);
  step();
  EXPECT_EQ(probe.clicks, (std::vector<int>{2, 2}));
}

TEST_F(Clicks, AHiddenButtonLetsGoOfItsPress) {
  input.pressPointer(overlap);
  step();
  above.object().setActive(false);
  // This step is needed for the hidden state to be noticed while the press is held; the button is
  // back before the release, yet the press is gone.
  step();
  above.object().setActive(true);
  input.releasePointer(overlap);
  step();
  EXPECT_TRUE(probe.clicks.empty());
}

// The view covers y 200 to 300 and shows two of the seven rows, each 50 high.
TEST_F(Clicks, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
  SceneObject& view = box("days", root, {400, 200}, {200, 100});
  view.add<Image>();
  auto& scroll = view.add<ScrollView>();
  SceneObject& content = box("content", view, {0, 0}, {200, 100});
  auto& grid = content.add<GridLayout>();
  grid.cellSize = {200, 50};
  grid.columns = 1;
  for (int day = 1; day <= 7; ++day) button("day" + std::to_string(day), content, {0, 0}, {1, 1}, day);
  scroll.content = &content;

  input.pressTouch(0, {500, 220});  // on day 1
  step();
  // The finger goes from 220 to 160 in all, and both moves fall in one frame, so the offset must
  // be the full 60 and not just the last move's 40.
  input.moveTouch(0, {500, 200});
  input.moveTouch(0, {500, 160});
  step();
  input.releaseTouch(0, {500, 160});
  step();
  EXPECT_EQ(scroll.offset, (Vec2{0, 60}));  // the content followed the finger from where it went down
  EXPECT_TRUE(probe.clicks.empty());

  // With the offset at 60, the finger at 220 is 20 below the view's top and so 80 into the
  // content, which is day 2 (50 to 100). A slip of 2 units still counts as a tap.
  input.pressTouch(0, {500, 220});  // a tap still clicks what is now under the finger
  input.releaseTouch(0, {500, 222});
  step();
  EXPECT_EQ(probe.clicks, (std::vector<int>{2}));

  input.pressTouch(1, {500, 280});
  // The drag asks for 780 more, but the offset stops at 250: seven rows make 350, less the 100 the
  // view shows.
  input.moveTouch(1, {500, -500});  // far past the end: stops at the last row
  input.releaseTouch(1, {500, -500});
  step();
  EXPECT_EQ(scroll.offset, (Vec2{0, 250}));
}

// The lookups give an empty result, not a default value, when the path leads nowhere or the object
// lacks the component asked for.
TEST_F(Clicks, InspectionByPath) {
  SceneObject& bar = box("bar", root, {0, 0}, {10, 10});
  bar.add<Image>().fill = 1.5f;
  box("title", root, {0, 0}, {10, 10}).add<Text>().text = "Paused";
  above.interactable = false;

  EXPECT_EQ(labelText(world, "Canvas/title"), "Paused");
  EXPECT_EQ(imageFill(world, "Canvas/bar"), 1.5f);  // as set, not as drawn
  EXPECT_EQ(buttonInteractable(world, "Canvas/above"), false);
  EXPECT_EQ(buttonInteractable(world, "Canvas/below"), true);
  EXPECT_FALSE(labelText(world, "Canvas/bar"));
  EXPECT_FALSE(imageFill(world, "Canvas/nothing"));

  EXPECT_TRUE(isShown(world, "Canvas/bar"));
  bar.setActive(false);
  EXPECT_FALSE(isShown(world, "Canvas/bar"));
  canvas.setEnabled(false);
  // The title itself is still active; it counts as hidden because its canvas is off.
  EXPECT_FALSE(isShown(world, "Canvas/title"));
  EXPECT_FALSE(isShown(world, "Canvas/nothing"));
}

}  // namespace
}  // namespace mh::test
