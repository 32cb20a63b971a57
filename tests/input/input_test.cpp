/*
 * Checks Input as a frame-based state machine: presses, axis values, pointer moves, touches and
 * text are fed at any time, and the next world step turns them into the state the queries read.
 * Held values last until changed or their source is released, while deltas, text and the went-down
 * and went-up flags last one frame. Each frame also keeps its events, which can be stored and fed
 * to another World to give the same state. Tests therefore feed, call frame(), then query.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace mh::test {
namespace {

class InputTest : public ::testing::Test {
 protected:
  World world;
  Input& in = world.system<Input>();
  void frame() { world.step(1.0f / 60); }
};

TEST_F(InputTest, KeysDriveTheMovementAxesRaw) {
  struct Case {
    std::vector<std::string> keys;
    float horizontal, vertical;
  };
  // Opposite keys cancel to 0, while two keys for the same direction do not add up: "a" with
  // "left" is still -1.
  const Case cases[] = {
      {{"d"}, 1, 0},     {{"a"}, -1, 0},     {{"right"}, 1, 0},      {{"left"}, -1, 0},  {{"w"}, 0, 1},
      {{"down"}, 0, -1}, {{"a", "d"}, 0, 0}, {{"a", "left"}, -1, 0}, {{"D", "W"}, 1, 1},  // names are case-insensitive
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    for (auto& k : c.keys) in.pressKey(k);
    frame();
    EXPECT_EQ(in.axis("Horizontal"), c.horizontal) << ::testing::PrintToString(c.keys);
    EXPECT_EQ(in.axis("Vertical"), c.vertical) << ::testing::PrintToString(c.keys);
    for (auto& k : c.keys) in.releaseKey(k);
    // A step with everything released, so that no key carries over into the next case.
    frame();
    EXPECT_EQ(in.axis("Horizontal"), 0);
    EXPECT_EQ(in.axis("Vertical"), 0);
  }
  // An unknown axis reads as 0 instead of failing.
  EXPECT_EQ(in.axis("Not an axis"), 0);
}

TEST_F(InputTest, HeldAxisReadsTheSourceOfLargestMagnitude) {
  in.setAxis("Horizontal", "joystick", 0.4f);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.4f);

  // The sizes are compared without sign and the winner keeps its own: 0.7 beats 0.4, so the axis
  // reads -0.7, not the sum -0.3.
  in.setAxis("Horizontal", "script", -0.7f);  // a scripted "axis Horizontal -0.7"
  frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), -0.7f);

  in.pressKey("d");
  frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.0f);

  in.releaseKey("d");
  // A source at 0 loses to any other value, so the joystick's 0.4 shows again without being fed
  // anew.
  in.setAxis("Horizontal", "script", 0);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.4f);  // the joystick still holds its value, frame after frame
  frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.4f);

  in.releaseSource("joystick");
  frame();
  EXPECT_EQ(in.axis("Horizontal"), 0);
}

TEST_F(InputTest, DeltaAxesSumWithinAFrameAndStartAgainNextFrame) {
  // Several mouse events can arrive within a frame, and their movements must add up: 1.5 + 0.5 =
  // 2.
  in.addAxisDelta("Mouse X", 1.5f);
  in.addAxisDelta("Mouse X", 0.5f);
  in.addAxisDelta("Mouse ScrollWheel", -0.1f);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), -0.1f);
  frame();
  EXPECT_EQ(in.axis("Mouse X"), 0);
  EXPECT_EQ(in.axis("Mouse ScrollWheel"), 0);

  // A held stick on the same axis wins over a smaller delta, and loses to a larger one.
  in.setAxis("Mouse X", "gamepad", 0.5f);
  in.addAxisDelta("Mouse X", 0.2f);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.5f);
  // The stick's 0.5 is still held from the frame before, the 0.2 is gone, and 3 is larger than
  // 0.5, so the delta wins with its sign.
  in.addAxisDelta("Mouse X", -3.0f);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), -3.0f);
}

TEST_F(InputTest, FeedsDuringAFrameAreSeenFromTheNextFrame) {
  in.setAxis("Vertical", "joystick", 1);
  in.pressButton("Jump", "touch");
  // State does not change in the middle of a frame, so all the code that runs in one frame reads
  // the same input, whatever order it runs in.
  EXPECT_EQ(in.axis("Vertical"), 0);
  EXPECT_FALSE(in.button("Jump"));
  frame();
  EXPECT_EQ(in.axis("Vertical"), 1);
  EXPECT_TRUE(in.buttonDown("Jump"));
}

// The three kinds of switch (button, key, pointer button) share one rule for went-down/up.
struct Switch {
  // The functions hide which calls a kind of switch uses, so one test body can run over all of
  // them; kind names the case in a failure.
  const char* kind;
  std::function<void(Input&)> press, release;
  std::function<bool(const Input&)> held, down, up;
};
// The key is fed as "f5" and queried as "F5", so the queries are shown to ignore case too.
const Switch kSwitches[] = {
    {"button", [](Input& i) { i.pressButton("Fire1", "test"); }, [](Input& i) { i.releaseButton("Fire1", "test"); },
     [](const Input& i) { return i.button("Fire1"); }, [](const Input& i) { return i.buttonDown("Fire1"); },
     [](const Input& i) { return i.buttonUp("Fire1"); }},
    {"key", [](Input& i) { i.pressKey("f5"); }, [](Input& i) { i.releaseKey("f5"); },
     [](const Input& i) { return i.key("F5"); }, [](const Input& i) { return i.keyDown("F5"); },
     [](const Input& i) { return i.keyUp("F5"); }},
    {"pointer",
     [](Input& i) {
       i.pressPointer({10, 20});
     },
     [](Input& i) {
       i.releasePointer({10, 20});
     },
     [](const Input& i) { return i.pointerHeld(); }, [](const Input& i) { return i.pointerDown(); },
     [](const Input& i) { return i.pointerUp(); }},
};

TEST_F(InputTest, WentDownAndUpLastExactlyOneFrame) {
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.kind);
    auto expect = [&](bool held, bool down, bool up) {
      EXPECT_EQ(s.held(in), held);
      EXPECT_EQ(s.down(in), down);
      EXPECT_EQ(s.up(in), up);
    };
    s.press(in);
    frame();
    expect(true, true, false);
    // Keyboards repeat a held key. Counting the repeat as a press would fire the action again and
    // again.
    s.press(in);  // a repeat while held is not another press
    frame();
    expect(true, false, false);
    s.release(in);
    frame();
    expect(false, false, true);
    frame();
    expect(false, false, false);

    // A tap: down and up within one frame are both seen, for that frame only.
    s.press(in);
    // Held is false at the end of the frame, yet both edges are reported. Code that looks at held
    // alone would miss such a tap.
    s.release(in);
    frame();
    expect(false, true, true);
    frame();
    expect(false, false, false);
  }
}

TEST_F(InputTest, ButtonIsHeldWhileAnySourceHoldsIt) {
  in.pressKey("space");  // bound to "Jump"
  in.pressButton("Jump", "gamepad");
  frame();
  EXPECT_TRUE(in.buttonDown("Jump"));
  // The button has two holders, the key and the gamepad. It goes up when the last one lets go, and
  // until then no edge is reported.
  in.releaseKey("space");
  frame();
  EXPECT_TRUE(in.button("Jump"));
  EXPECT_FALSE(in.buttonUp("Jump"));
  in.releaseButton("Jump", "gamepad");
  frame();
  EXPECT_FALSE(in.button("Jump"));
  EXPECT_TRUE(in.buttonUp("Jump"));

  // Releasing a source drops its buttons too.
  in.pressButton("Howl", "touch Howl");
  frame();
  // A control that vanishes, such as a touch button taken off the screen, sends no release;
  // dropping its source gives the normal button-up instead.
  in.releaseSource("touch Howl");
  frame();
  EXPECT_TRUE(in.buttonUp("Howl"));
}

TEST_F(InputTest, PointerTouchesAndTextArePerFrame) {
  // Sets the starting point for the delta, which is measured from the last frame's position: 130 -
  // 100 = 30 and 40 - 50 = -10.
  in.movePointer({100, 50});
  frame();
  in.movePointer({130, 40});
  in.typeText("Le");
  in.typeText("o");
  in.pressTouch(1, {5, 5});
  in.pressTouch(2, {300, 200});
  // A finished touch stays listed for the frame it ended in, with both flags set and the position
  // where it was lifted.
  in.releaseTouch(2, {310, 200});  // a tap within one frame
  frame();
  EXPECT_EQ(in.pointerPosition(), Vec2(130, 40));
  EXPECT_EQ(in.pointerDelta(), Vec2(30, -10));
  EXPECT_EQ(in.typedText(), "Leo");
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_TRUE(in.touches()[0].pressed);
  EXPECT_FALSE(in.touches()[0].released);
  EXPECT_TRUE(in.touches()[1].pressed && in.touches()[1].released);
  EXPECT_EQ(in.touches()[1].position, Vec2(310, 200));

  in.moveTouch(1, {8, 9});
  in.moveTouch(7, {1, 1});  // never went down: ignored
  frame();
  EXPECT_EQ(in.typedText(), "");
  EXPECT_EQ(in.pointerDelta(), Vec2(0, 0));
  // Touch 2 is gone one frame after its release, and the move for the unknown id 7 has not created
  // a touch.
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_FALSE(in.touches()[0].pressed);
  EXPECT_EQ(in.touches()[0].position, Vec2(8, 9));
}

TEST_F(InputTest, RecordedFrameReplaysToTheSameState) {
  in.setAxis("Horizontal", "joystick", 0.25f);
  in.addAxisDelta("Mouse X", 2);
  in.pressKey("space");
  in.releaseKey("space");
  in.pressPointer({3, 4});
  in.typeText("x");
  frame();
  // One event for each of the six feeds above. The press and the release of space stay separate,
  // or the replay would lose the tap.
  ASSERT_EQ(in.frame().events.size(), 6u);

  // Through the reflected record form (what a replay file stores) and back.
  Value stored = FieldTraits<InputFrame>::toValue(in.frame());
  InputFrame loaded;
  // fromValue returns an error text; an empty one means that the record was read whole.
  ASSERT_EQ(FieldTraits<InputFrame>::fromValue(loaded, stored), "");
  EXPECT_EQ(loaded.events, in.frame().events);

  World replay;
  Input& again = replay.system<Input>();
  // Fed in the recorded order: a release put before its press would leave Jump held instead of
  // tapped.
  for (const InputEvent& e : loaded.events) again.feed(e);
  replay.step(1.0f / 60);
  EXPECT_FLOAT_EQ(again.axis("Horizontal"), 0.25f);
  EXPECT_FLOAT_EQ(again.axis("Mouse X"), 2);
  EXPECT_TRUE(again.buttonDown("Jump") && again.buttonUp("Jump"));
  EXPECT_TRUE(again.pointerDown());
  EXPECT_EQ(again.typedText(), "x");

  frame();
  // The joystick still holds 0.25, but holding is state and not an event. A replay must therefore
  // start from the first frame fed, not from one in the middle.
  EXPECT_TRUE(in.frame().events.empty());
}

TEST_F(InputTest, NonFiniteValuesAreDroppedWithALogLine) {
  LogCapture log;
  in.setAxis("Horizontal", "script", 0.5f);
  frame();
  in.setAxis("Horizontal", "script", std::nanf(""));
  in.addAxisDelta("Mouse X", INFINITY);
  frame();
  // The NaN is dropped before it touches the source's value, so the 0.5 set earlier is still held.
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.5f);
  EXPECT_EQ(in.axis("Mouse X"), 0);
  // One line for each bad call, the NaN and the infinity.
  EXPECT_EQ(log.count("non-finite"), 2);
}

// The names a script or a settings file may use: a keyboard's keys in any case, and exactly the
// buttons and axes the bindings drive (a misspelt one would press nothing).
TEST(InputNames, KeysInAnyCaseAndTheButtonsAndAxesTheBindingsDrive) {
  for (const char* key : {"a", "Z", "7", ",", "space", "Left Shift", "page down", "f1", "F10", "f12"})
    EXPECT_TRUE(Input::isKeyName(key)) << key;
  // Near misses: a doubled space, a leading zero, a number past f12, a trailing letter, and the
  // unprintable DEL character.
  for (const char* key : {"", " ", "Spacebar", "ab", "left  shift", "f0", "f01", "f13", "f1x", "\x7f"})
    EXPECT_FALSE(Input::isKeyName(key)) << key;

  const std::vector<std::string> buttons = Input::buttonNames();
  EXPECT_TRUE(std::is_sorted(buttons.begin(), buttons.end()));
  for (const char* b : {"Boost", "Cancel", "Fire1", "Fire2", "Jump", "Pause", "Submit", "Up"})
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), b), 1) << b;
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "jump"), 0) << "button names are exact";

  const std::vector<std::string> axes = Input::axisNames();
  for (const char* a : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
    EXPECT_EQ(std::count(axes.begin(), axes.end(), a), 1) << a;
  // Buttons and axes are separate lists; a button's name must not pass as an axis.
  EXPECT_EQ(std::count(axes.begin(), axes.end(), "Jump"), 0);
}

}  // namespace
}  // namespace mh::test
