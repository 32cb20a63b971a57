/*
 * Checks how a menu is worked without a pointer: key and pad presses move a selection between
 * controls, press them, change a slider, go back, or give way to a field being edited. The fixture
 * lays out one menu and runs a frame; the tests then feed input, step the world and read the
 * selection from the Ui. Buttons and back actions record different numbers in the probe, so its
 * list shows which fired and in what order.
 */
#include "engine/ui/cancel_action.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "tests/ui/ui_fixture.h"

namespace mh::test {
namespace {

// A menu: three buttons in a column on the left, one to the right of the middle one, a slider
// under them, and an overlay panel that can be opened over everything.
class Navigation : public UiTest {
 protected:
  Navigation() {
    canvas.navigation = true;
    top = &button("Top", root, {50, 50}, {100, 40}, 1);
    middle = &button("Middle", root, {50, 150}, {100, 40}, 2);
    bottom = &button("Bottom", root, {50, 250}, {100, 40}, 3);
    side = &button("Side", root, {400, 160}, {100, 40}, 4);
    SceneObject& s = box("Slider", root, {50, 350}, {200, 20});
    s.add<Image>();
    volume = &s.add<Slider>();
    root.add<CancelAction>().onCancel.push_back(call("Clicked", 99));
    step();
  }
  // The press and the release land in separate frames, so calling this twice with one name makes
  // two presses, not one long hold.
  void key(const char* name) {
    input.pressKey(name);
    step();
    input.releaseKey(name);
    step();
  }
  void pad(const char* name) {
    input.pressButton(name, "pad");
    step();
    input.releaseButton(name, "pad");
    step();
  }
  std::string selectedName() const { return ui.selected() ? ui.selected()->object().name : ""; }
  // Pictures the selection's frame adds to what the elements draw.
  size_t frameItems() const { return ui.drawList().size() - buildDrawList(ui.layout()).size(); }

  Button *top, *middle, *bottom, *side;
  Slider* volume;
};

TEST_F(Navigation, TheFirstKeyShowsTheSelectionAndArrowsMoveToTheNearestControlThatWay) {
  EXPECT_EQ(frameItems(), 0u);
  key("down");
  EXPECT_EQ(selectedName(), "Top");
  EXPECT_EQ(frameItems(), 4u);
  struct Move {
    const char* key;
    const char* to;
  };
  // Side has nothing further right, so the second right leaves it selected; left then returns to
  // Middle, whose centre at y 170 is the closest to Side's 180.
  for (const Move& m : {Move{"down", "Middle"}, Move{"right", "Side"}, Move{"right", "Side"}, Move{"left", "Middle"},
                        Move{"down", "Bottom"}, Move{"down", "Slider"}, Move{"up", "Bottom"}}) {
    key(m.key);
    EXPECT_EQ(selectedName(), m.to) << m.key;
  }
}

TEST_F(Navigation, TabCyclesReturnClicksAndThePointerHidesTheFrame) {
  key("tab");
  key("tab");
  EXPECT_EQ(selectedName(), "Middle");
  // Shift stays held across the whole Tab press, which turns the cycle back from Middle to Top.
  input.pressKey("left shift");
  key("tab");
  input.releaseKey("left shift");
  EXPECT_EQ(selectedName(), "Top");
  key("return");
  EXPECT_EQ(probe.clicks, std::vector<int>{1});
  pad("Down");
  pad("Submit");
  EXPECT_EQ(probe.clicks, (std::vector<int>{1, 2}));
  input.pressPointer({420, 170});
  step();
  input.releasePointer({420, 170});
  step();
  EXPECT_EQ(probe.clicks, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(frameItems(), 0u);
}

// Each sideways press goes to the value instead of moving the selection: 0, 0.1, 0.2, then back to
// 0.1.
TEST_F(Navigation, SidewaysOnASliderChangesItByATenth) {
  ui.select(volume);
  key("right");
  key("right");
  EXPECT_FLOAT_EQ(volume->value(), 0.2f);
  pad("Left");
  EXPECT_FLOAT_EQ(volume->value(), 0.1f);
}

TEST_F(Navigation, AnOpenPanelKeepsTheSelectionInsideItAndBackIsItsOwn) {
  SceneObject& panel = box("Panel", root, {0, 0}, {721, 480});
  panel.add<Image>();  // takes every touch under it
  panel.add<CancelAction>().onCancel.push_back(call("Clicked", 7));
  button("Close", panel, {300, 300}, {100, 40}, 5);
  step();
  ui.select(top);
  key("down");  // Top is under the panel: the selection starts over inside it
  EXPECT_EQ(selectedName(), "Close");
  key("down");
  EXPECT_EQ(selectedName(), "Close");
  // Both the panel and the root have a cancel action; while the panel is open only its 7 is
  // recorded, and 99 comes once it is inactive.
  key("escape");
  EXPECT_EQ(probe.clicks, std::vector<int>{7});
  panel.setActive(false);
  pad("Cancel");
  EXPECT_EQ(probe.clicks, (std::vector<int>{7, 99}));
}

TEST_F(Navigation, WhileTypingTheKeysBelongToTheFieldAndEscapeOnlyEndsTheEdit) {
  SceneObject& f = box("Name", root, {400, 50}, {200, 30});
  f.add<Image>();
  auto& field = f.add<InputField>();
  field.characterLimit = 4;
  field.onEndEdit.push_back(call("Edited"));
  step();
  ui.select(&field);
  key("return");
  ASSERT_TRUE(field.editing());
  // Four of the five letters fit the limit; the down key that follows must leave the selection on
  // the field.
  input.typeText("Kimba");
  key("down");
  key("return");  // ends the edit, does not start another
  EXPECT_FALSE(field.editing());
  EXPECT_EQ(field.text, "Kimb");
  EXPECT_EQ(selectedName(), "Name");
  key("return");
  ASSERT_TRUE(field.editing());
  key("escape");
  EXPECT_FALSE(field.editing());
  EXPECT_TRUE(probe.clicks.empty());  // Escape did not go back as well
  // Escape keeps the text and reports it, so each of the two edits adds one entry.
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"Kimb", "Kimb"}));
}

TEST_F(Navigation, ACanvasWithoutNavigationIgnoresTheKeys) {
  canvas.navigation = false;
  key("down");
  key("return");
  // Silent too, although the root still has its cancel action from the fixture.
  key("escape");
  EXPECT_EQ(ui.selected(), nullptr);
  EXPECT_TRUE(probe.clicks.empty());
}

}  // namespace
}  // namespace mh::test
