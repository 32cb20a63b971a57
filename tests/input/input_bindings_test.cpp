/*
 * Checks the table of controls bound to each action, its text form and its effect on live input.
 * The text holds just the differences from a set of defaults and is read back on top of those
 * defaults, so damage costs no more than the part it touches. The second half swaps bindings in a
 * running Input, where feeds take effect at the next frame, and covers control names, several pads
 * at once and axis scales.
 */
#include "engine/input/input_bindings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::test {
namespace {

// A small set of defaults made for the text tests, so that their expected strings do not depend on
// the game's own bindings. An axis has two actions, one for each direction.
InputBindings base() {
  InputBindings b;
  b.set("Fire1", {"left ctrl", "j", "pad x"});
  b.set("Jump", {"space", "pad a"});
  b.set(axisAction("Horizontal", false), {"a", "left"});
  b.set(axisAction("Horizontal", true), {"d", "right"});
  return b;
}

TEST(InputBindingsText, OnlyChangedActionsAreWrittenAndReadBackWhole) {
  const InputBindings defaults = base();
  EXPECT_EQ(defaults.textAgainst(defaults), "");
  InputBindings changed = defaults;
  changed.set("Fire1", {"b", "mouse middle", "pad right trigger"});
  // An empty list has to be written out as "Jump=". Left out, it would read back as the default
  // and the player's unbinding would be lost.
  changed.set("Jump", {});                                        // bound to nothing
  changed.set(axisAction("Horizontal", false), {",", "=", ";"});  // names that are separators
  const std::string text = changed.textAgainst(defaults);
  // Separators inside names are escaped as % and their hex ASCII code: comma 2C, equals 3D,
  // semicolon 3B. The unchanged positive direction of Horizontal does not appear.
  EXPECT_EQ(text, "Fire1=b,mouse middle,pad right trigger;Horizontal-=%2C,%3D,%3B;Jump=");
  LogCapture log;
  EXPECT_EQ(InputBindings::fromText(text, defaults, "test"), changed);
  EXPECT_TRUE(log.lines().empty());
}

TEST(InputBindingsText, DamagedPartsAreLoggedAndSkippedAndTheDefaultsStay) {
  struct Case {
    const char* text;
    std::vector<std::string> fire1;  // what Fire1 ends up with
    const char* logged;
  };
  const std::vector<std::string> dflt = {"left ctrl", "j", "pad x"};
  // Unknown controls are dropped one by one, and the rest of the list is used. If none is left the
  // default stays, unlike an empty list, which unbinds. "%Z1" is no valid escape, so it is kept as
  // written and reported as an unknown name.
  const Case cases[] = {
      {"garbage", dflt, "damaged entry \"garbage\""},
      {"Fly=j", dflt, "unknown action \"Fly\""},
      {"Fire1=warp drive", dflt, "unknown control \"warp drive\""},  // nothing usable: the default stays
      {"Fire1=b,warp drive", {"b"}, "unknown control \"warp drive\""},
      {"Fire1=b,%Z1", {"b"}, "unknown control \"%Z1\""},
      {"%Fire1=b", dflt, "damaged entry"},
      {";;Fire1=B;", {"b"}, "damaged entry \"\""},  // names in any case, stray separators
      {"Fire1=f13,F12", {"f12"}, "unknown control \"f13\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    const InputBindings read = InputBindings::fromText(c.text, base(), "\"InputBindings\"");
    EXPECT_EQ(read.controls("Fire1"), c.fire1);
    // Damage in one entry must not spill over to an action the text does not mention.
    EXPECT_EQ(read.controls("Jump"), base().controls("Jump"));
    EXPECT_TRUE(log.contains(c.logged)) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("\"InputBindings\": ")) << "the log line names the text's owner";
  }
}

TEST(InputControlNames, EveryDeviceNamesItsControlsAndThePlayerReadsThem) {
  for (const char* name : {"j", "J", ",", "f1", "f12", "left ctrl", "page down", "mouse left", "mouse 5", "pad a",
                           "pad right trigger", "pad dpad up"})
    EXPECT_TRUE(isControlName(name)) << name;
  // Names must match exactly apart from case: "f01" is refused although its number would be in
  // range, and "leftctrl" lacks its space.
  for (const char* name : {"", "f0", "f13", "f01", "mouse 6", "pad z", "leftctrl", "é"})
    EXPECT_FALSE(isControlName(name)) << name;
  EXPECT_EQ(controlLabel("left ctrl"), "Left Ctrl");
  EXPECT_EQ(controlLabel("pad right trigger"), "Pad Right Trigger");
  EXPECT_EQ(controlLabel(","), ",");
}

class InputRebinding : public ::testing::Test {
 protected:
  World world;
  Input& in = world.system<Input>();
  void frame() { world.step(1.0f / 60); }
};

TEST_F(InputRebinding, NewBindingsDriveButtonsAndAxesAtOnceAndTheOldControlsNoLonger) {
  // Starting from the defaults keeps the other actions bound; Jump is checked below for that
  // reason.
  InputBindings b = in.defaultBindings();
  b.set("Fire1", {"b", "mouse middle", "pad y"});
  b.set(axisAction("Horizontal", true), {"l"});
  in.setBindings(b);

  struct Case {
    const char* control;
    const char* source;
    const char* button;  // what it holds now, or nothing
  };
  const Case cases[] = {{"b", "", "Fire1"},    {"mouse middle", "", "Fire1"}, {"pad y", "gamepad 1", "Fire1"},
                        {"j", "", nullptr},    {"left ctrl", "", nullptr},    {"pad x", "gamepad 1", nullptr},
                        {"space", "", "Jump"}, {"pad a", "gamepad 1", "Jump"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    in.pressKey(c.control, c.source);
    frame();
    // With a null button the && stops before the string is built, and the expected value is false.
    EXPECT_EQ(in.buttonDown("Fire1"), c.button && std::string(c.button) == "Fire1");
    if (c.button) {
      EXPECT_TRUE(in.button(c.button));
    }
    // Released and stepped, so the next case starts with nothing held and its press counts as new.
    in.releaseKey(c.control, c.source);
    frame();
  }
  in.pressKey("l");
  frame();
  EXPECT_EQ(in.axis("Horizontal"), 1);
  in.releaseKey("l");
  in.pressKey("d");
  frame();
  EXPECT_EQ(in.axis("Horizontal"), 0) << "d no longer walks right";
  in.releaseKey("d");
}

TEST_F(InputRebinding, AButtonHeldThroughARebindingLetsGo) {
  in.pressKey("j");
  frame();
  ASSERT_TRUE(in.button("Fire1"));
  InputBindings b = in.defaultBindings();
  b.set("Fire1", {"b"});
  // Swapped while j is still down. The hold was made under the old bindings, so it has to be
  // dropped here.
  in.setBindings(b);
  frame();
  EXPECT_FALSE(in.button("Fire1")) << "j would never release it: it no longer names Fire1";
  // Lets the key itself up as well; otherwise the press below would be a repeat of a held key and
  // not go down again.
  in.releaseKey("j");
  frame();
  in.setBindings(in.defaultBindings());
  in.pressKey("j");
  frame();
  EXPECT_TRUE(in.buttonDown("Fire1")) << "back to the defaults";
}

TEST_F(InputRebinding, ControlsThatWentDownAreListedForOneFrameInOrder) {
  in.pressKey("Q");
  in.pressKey("pad start", "gamepad 2");
  in.pressKey("mouse 4");
  frame();
  // Names come back in lower case and without their source, in the order they were fed. A screen
  // that waits for a new control can put them straight into a binding.
  EXPECT_EQ(in.controlsDown(), (std::vector<std::string>{"q", "pad start", "mouse 4"}));
  frame();
  EXPECT_TRUE(in.controlsDown().empty()) << "held, not went down";
}

TEST_F(InputRebinding, TwoPadsHoldOneButtonApartAndAPadThatGoesLetsGoOfItsOwn) {
  in.pressKey("pad a", "gamepad 1");
  in.pressKey("pad a", "gamepad 2");
  frame();
  // Holds are kept per source, so dropping the first pad leaves the second one's hold on the same
  // control.
  in.releaseSource("gamepad 1");
  frame();
  EXPECT_TRUE(in.button("Jump")) << "the other pad still holds it";
  in.releaseKey("pad a", "gamepad 2");
  frame();
  EXPECT_FALSE(in.button("Jump"));
}

TEST_F(InputRebinding, AnAxisScaleMultipliesEveryFeedAndANegativeOneReverses) {
  in.setAxisScale("Mouse Y", -2);
  in.addAxisDelta("Mouse Y", 0.5f);
  // The two kinds of feed are tried side by side: a per-frame delta, scaled to 0.5 * -2 = -1, and
  // a held stick on an axis without a scale of its own.
  in.setAxis("Mouse X", "stick", 0.5f);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.5f) << "other axes keep 1";
  LogCapture log;
  in.setAxisScale("Mouse X", std::nanf(""));
  // The bad value is refused, not stored, so the axis keeps its earlier scale; a NaN would spoil
  // every later reading.
  EXPECT_FLOAT_EQ(in.axisScale("Mouse X"), 1.0f);
  EXPECT_TRUE(log.contains("non-finite scale"));
}

}  // namespace
}  // namespace mh::test
