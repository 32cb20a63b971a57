#include <cmath>

#include "engine/ui/swipe_area.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/virtual_joystick.h"
#include "tests/ui/ui_fixture.h"

namespace mh::test {
namespace {

class Controls : public UiTest {
 protected:
  Controls() {
    // The stick's rectangle is (20, 300)..(180, 460), centre (100, 380), full deflection at 60.
    SceneObject& pad = box("stick", root, {20, 300}, {160, 160});
    pad.add<Image>();
    stick = &pad.add<VirtualJoystick>();
    SceneObject& look = box("look", root, {361, 0}, {360, 480});
    look.add<Image>().color.a = 0;
    swipe = &look.add<SwipeArea>();
  }
  // Feeds reach the controls at the next frame start, and what the controls feed reaches the
  // input state one frame later.
  void settle() { step(2); }
  Vec2 axes() const { return {input.axis("Horizontal"), input.axis("Vertical")}; }

  const Vec2 centre{100, 380};
  VirtualJoystick* stick = nullptr;
  SwipeArea* swipe = nullptr;
};

TEST_F(Controls, JoystickDrivesTheMovementAxesUntilReleased) {
  const struct {
    Vec2 finger;
    Vec2 axes;
  } moves[] = {
      {{130, 380}, {0.5f, 0}},                           // right, half way
      {{100, 350}, {0, 0.5f}},                           // up is positive
      {{100, 500}, {0, -1}},                             // beyond the radius (and the rectangle): full, no more
      {{160, 320}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // diagonal, kept inside the circle
  };
  input.pressTouch(3, centre);
  settle();
  EXPECT_EQ(axes(), (Vec2{0, 0}));
  for (auto m : moves) {
    input.moveTouch(3, m.finger);
    settle();
    EXPECT_NEAR(axes().x, m.axes.x, 1e-5) << m.finger.x << ", " << m.finger.y;
    EXPECT_NEAR(axes().y, m.axes.y, 1e-5) << m.finger.x << ", " << m.finger.y;
  }
  input.releaseTouch(3, {160, 320});
  settle();
  EXPECT_EQ(axes(), (Vec2{0, 0}));
}

TEST_F(Controls, JoystickRadiusIsInLayoutUnits) {
  canvas.referenceResolution = {721, 480};
  ui.setScreenSize(1442, 960);  // everything twice as large
  input.pressTouch(0, centre * 2.0f + Vec2{60, 0});
  settle();
  EXPECT_NEAR(input.axis("Horizontal"), 0.5f, 1e-5);
}

TEST_F(Controls, JoystickCentresWhenItsCanvasIsSwitchedOff) {
  input.pressTouch(0, centre + Vec2{-60, 0});
  settle();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1);
  canvas.setEnabled(false);  // controls off during a pause
  settle();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0);
  input.moveTouch(0, centre + Vec2{60, 0});  // the finger is no longer the stick's
  settle();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0);
}

TEST_F(Controls, SwipeGivesMovementForOneFrameAlongsideTheStick) {
  input.pressTouch(1, centre);      // left thumb on the stick
  input.pressTouch(2, {500, 200});  // right thumb on the look area
  settle();
  input.moveTouch(1, centre + Vec2{30, 0});
  input.moveTouch(2, {520, 190});
  step();                                     // the controls feed
  step();                                     // the input state has it
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 2);  // 20 pixels at 0.1
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 1);  // moving up is positive
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
  step();
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0);  // a movement, not a held value
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
}

TEST_F(Controls, TouchButtonHoldsItsInputButtonAndCallsItsBindings) {
  SceneObject& o = box("jump", root, {600, 380}, {80, 80});
  o.add<Image>();
  auto& jump = o.add<TouchButton>();
  jump.buttonName = "Jump";
  jump.onPress.push_back(call("Clicked", 1));
  jump.onRelease.push_back(call("Clicked", 0));

  input.pressTouch(4, {640, 420});
  settle();
  EXPECT_TRUE(input.button("Jump"));
  EXPECT_TRUE(input.buttonDown("Jump"));
  step();
  EXPECT_TRUE(input.button("Jump"));
  EXPECT_FALSE(input.buttonDown("Jump"));
  input.moveTouch(4, {100, 100});  // sliding off keeps it held until the finger lifts
  input.releaseTouch(4, {100, 100});
  settle();
  EXPECT_FALSE(input.button("Jump"));
  EXPECT_EQ(probe.clicks, (std::vector<int>{1, 0}));

  input.pressTouch(5, {640, 420});
  settle();
  o.setActive(false);  // hidden while held
  settle();
  EXPECT_FALSE(input.button("Jump"));
  EXPECT_EQ(probe.clicks, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(Controls, WorkWithTheMouseToo) {
  input.pressPointer(centre);
  input.movePointer(centre + Vec2{0, -60});
  settle();
  EXPECT_FLOAT_EQ(input.axis("Vertical"), 1);
  input.releasePointer(centre + Vec2{0, -60});
  settle();
  EXPECT_FLOAT_EQ(input.axis("Vertical"), 0);
}

}  // namespace
}  // namespace mh::test
