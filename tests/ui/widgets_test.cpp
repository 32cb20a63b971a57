/*
 * Exercises sliders, image fills, text fields and the parts a button shows or hides, both through
 * values set by code and through input fed as touches, keys or typed text. Fed input is checked
 * after the world steps, while clicks made through the Ui are checked at once. The probe collects
 * what the bindings report, so a quiet change can be told from a reported one. The editing tests
 * share a fixture whose field is idle until clicked.
 */
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interactable_look.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace mh::test {
namespace {

class Widgets : public UiTest {
 protected:
  Slider& slider(SceneObject& parent) {
    SceneObject& o = box("slider", parent, {100, 100}, {200, 20});
    auto& s = o.add<Slider>();
    s.onValueChanged.push_back(call("Changed"));  // no own argument: receives the value
    return s;
  }
};

TEST_F(Widgets, SliderValueStaysInItsRangeAndReportsChanges) {
  Slider& s = slider(root);
  s.setRange(0, 10);
  s.setValue(15);
  EXPECT_EQ(s.value(), 10);
  s.setValue(10);  // unchanged: no report
  s.setValue(-3);
  EXPECT_EQ(s.value(), 0);
  s.setValue(std::numeric_limits<float>::quiet_NaN());  // not a number: the minimum, already there
  s.setValueWithoutNotify(7.5f);
  s.setRange(2, 4);  // narrowing re-clamps quietly
  EXPECT_EQ(s.value(), 4);
  s.setRange(5, 1);  // given the wrong way round
  EXPECT_EQ(s.minValue(), 1);
  EXPECT_EQ(s.maxValue(), 5);
  s.wholeNumbers = true;
  s.setValue(2.6f);
  EXPECT_EQ(s.value(), 3);
  // Three reports from the whole sequence: 15 clamped to 10, -3 clamped to 0, and 2.6 rounded to
  // 3. The quiet set to 7.5 and its clamp to 4 leave no entry.
  EXPECT_EQ(probe.values, (std::vector<float>{10, 0, 3}));
}

TEST_F(Widgets, SliderFollowsTheFingerAndMovesItsFill) {
  Slider& s = slider(root);
  s.setRange(0, 2);
  SceneObject& fill = world.create("fill", &s.object());
  auto& fillRect = fill.add<RectTransform>();
  // The fill starts with no width, both anchors at the left edge and no size, so the 50 units seen
  // below come from the slider.
  fillRect.anchorMin = {0, 0};
  fillRect.anchorMax = {0, 1};
  fillRect.size = {0, 0};
  s.fillRect = &fillRect;

  input.pressTouch(1, {150, 110});  // a quarter along
  step();
  // The track runs from x 100 to 300, so (150 - 100) / 200 = 0.25, and 0.25 of the range 0 to 2 is
  // 0.5.
  EXPECT_FLOAT_EQ(s.value(), 0.5f);
  EXPECT_EQ(ui.rectOf(fill), (ScreenRect{{100, 100}, {150, 120}}));
  input.moveTouch(1, {900, 300});  // dragged past the end, far outside
  step();
  EXPECT_FLOAT_EQ(s.value(), 2);
  input.releaseTouch(1, {900, 300});
  step();
  EXPECT_EQ(probe.values, (std::vector<float>{0.5f, 2}));

  s.interactable = false;
  ui.clickAt({110, 110});
  EXPECT_FLOAT_EQ(s.value(), 2);
}

TEST_F(Widgets, SliderConfiguredFieldByFieldSettlesWhenCreated) {
  Slider* s = nullptr;
  {
    // The value is read only after this scope closes, by when 7 must have been brought down to the
    // maximum of 1.
    World::Build build(world);
    SceneObject& o = world.create("volume", &root);
    s = &o.add<Slider>();
    // A scene file sets the value before the range it must fit.
    ASSERT_TRUE(setField(*s, "value", Value(7.0f)));
    ASSERT_TRUE(setField(*s, "minValue", Value(0.0f)));
    ASSERT_TRUE(setField(*s, "maxValue", Value(1.0f)));
  }
  EXPECT_EQ(s->value(), 1);
}

TEST_F(Widgets, FillIsKeptAsSetAndClampedWhenDrawn) {
  SceneObject& bar = box("bar", root, {0, 0}, {100, 10});
  Image& image = bar.add<Image>();
  const struct {
    float set, drawn;
  } cases[] = {{0.25f, 0.25f},
               {1.7f, 1},
               {-0.5f, 0},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), 1}};
  for (auto c : cases) {
    image.fill = c.set;
    const auto items = ui.drawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].fill, c.drawn) << "set " << c.set;
    // NaN never equals itself, so the check that drawing leaves the field untouched has to skip
    // it.
    if (!std::isnan(c.set)) {
      EXPECT_EQ(image.fill, c.set);
    }
  }
}

class Editing : public UiTest {
 protected:
  InputField& makeField() {
    SceneObject& o = box("name", root, {100, 100}, {200, 30});
    o.add<Image>();
    auto& f = o.add<InputField>();
    f.onEndEdit.push_back(call("Edited"));
    f.textComponent = &world.create("Text", &o).add<Text>();
    return f;
  }
  void type(std::string_view text) {
    input.typeText(text);
    step();
  }
  // Press and release are fed within one frame here, and the field must still act on the key once.
  void key(std::string_view name) {
    input.pressKey(name);
    input.releaseKey(name);
    step();
  }
  // Initialised after the UiTest base, so the world, root and probe that makeField uses already
  // exist.
  InputField& field = makeField();
};

TEST_F(Editing, TypingBackspaceAndEnter) {
  type("ignored");  // not editing yet
  EXPECT_EQ(field.text, "");
  ui.click(field.object());
  EXPECT_TRUE(field.editing());
  EXPECT_EQ(ui.focused(), &field);

  type("L\xC3\xA9on\n\t");  // "Léon"; a one-line field drops the newline and tab
  EXPECT_EQ(field.text, "L\xC3\xA9on");
  key("backspace");
  key("backspace");
  EXPECT_EQ(field.text, "L\xC3\xA9");
  key("backspace");  // the two-byte é goes as one character
  EXPECT_EQ(field.text, "L");
  // The caret is added to the displayed text alone; field.text stays without it.
  EXPECT_EQ(field.textComponent->text, "L|");  // the caret shows where typing goes
  EXPECT_TRUE(probe.texts.empty());

  key("return");
  EXPECT_FALSE(field.editing());
  EXPECT_EQ(field.textComponent->text, "L");
  EXPECT_EQ(ui.focused(), nullptr);
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"L"}));
  type("x");
  EXPECT_EQ(field.text, "L");
}

TEST_F(Editing, EndsWhenThePlayerPressesElsewhereOrTheFieldIsHidden) {
  button("ok", root, {400, 100}, {80, 30}, 7);
  ui.click(field.object());
  type("Kim");
  // This one click does two things: it ends the edit, with its report, and presses the button
  // under it.
  ui.clickAt({420, 110});
  EXPECT_FALSE(field.editing());
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"Kim"}));
  EXPECT_EQ(probe.clicks, (std::vector<int>{7}));

  ui.click(field.object());
  ui.clickAt({5, 5});  // empty space ends it too
  ui.click(field.object());
  field.object().setActive(false);
  step();
  EXPECT_FALSE(field.editing());
  // One entry per edit ended, even though the text did not change between them.
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"Kim", "Kim", "Kim"}));
}

TEST_F(Editing, LimitAndContentTypeFilterWhatIsTyped) {
  field.characterLimit = 4;
  ui.click(field.object());
  // The limit counts characters: four of them, six bytes, go in and the exclamation mark is
  // dropped.
  type("\xC3\xA9t\xC3\xA9s!");  // "étés!": five characters, seven bytes
  EXPECT_EQ(field.text, "\xC3\xA9t\xC3\xA9s");
  type("\xC3");  // a broken UTF-8 sequence is not a character
  EXPECT_EQ(field.text, "\xC3\xA9t\xC3\xA9s");

  field.text.clear();
  field.characterLimit = 0;
  field.contentType = InputContent::IntegerNumber;
  // The letter is dropped, and so is the second minus, which does not stand at the front.
  type("-4a2-");
  EXPECT_EQ(field.text, "-42");
}

TEST_F(Editing, LockedFieldCannotBeEdited) {
  field.interactable = false;
  EXPECT_EQ(ui.click(field.object()), nullptr);
  ui.clickAt({150, 110});
  EXPECT_FALSE(field.editing());
}

TEST_F(Widgets, InteractableLookShowsItsPartsOnlyOnALiveButton) {
  Button& b = button("day", root, {0, 0}, {100, 100}, 1);
  SceneObject& glow = box("glow", b.object(), {0, 0}, {10, 10});
  SceneObject& shade = box("shade", b.object(), {0, 0}, {10, 10});
  auto& look = b.object().add<InteractableLook>();
  look.shownWhileInteractable.push_back(&glow);
  look.shownWhileLocked.push_back(&shade);
  b.interactable = false;
  step();
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_TRUE(shade.activeSelf());
  b.interactable = true;
  step();
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_FALSE(shade.activeSelf());
  // interactable is still true here; disabling the button is enough for it to count as locked.
  b.setEnabled(false);
  step();
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_TRUE(shade.activeSelf());
}

}  // namespace
}  // namespace mh::test
