#include "engine/input/sdl_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.h"

namespace mh::test {
namespace {

// Events are built by hand: SDL's video and controller subsystems are never started.
SDL_Event keyEvent(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}
SDL_Event motion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}
SDL_Event mouseButton(Uint8 button, bool down, int x = 0, int y = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event padAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = Uint8(axis);
  e.caxis.value = value;
  return e;
}
SDL_Event padButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = Uint8(button);
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  World world;
  Input& in = world.system<Input>();
  SdlInput sdl{world};
  void frame() { world.step(1.0f / 60); }
};

TEST(SdlKeyNames, MatchTheNamesGameCodeAsksFor) {
  const std::pair<SDL_Keycode, const char*> names[] = {
      {SDLK_a, "a"},           {SDLK_m, "m"},
      {SDLK_7, "7"},           {SDLK_SPACE, "space"},
      {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"},
      {SDLK_F1, "f1"},         {SDLK_F5, "f5"},
      {SDLK_F12, "f12"},       {SDLK_LSHIFT, "left shift"},
      {SDLK_UP, "up"},         {SDLK_PAGEDOWN, "page down"},
      {SDLK_COMMA, ","},       {SDLK_CAPSLOCK, ""},
  };
  for (auto& [key, name] : names) EXPECT_EQ(SdlInput::keyName(key), name) << key;
}

TEST_F(SdlInputTest, KeyboardFeedsKeysAxesAndButtons) {
  sdl.handle(keyEvent(SDLK_d, true));
  sdl.handle(keyEvent(SDLK_SPACE, true));
  frame();
  EXPECT_TRUE(in.keyDown("d"));
  EXPECT_EQ(in.axis("Horizontal"), 1);
  EXPECT_TRUE(in.buttonDown("Jump"));

  sdl.handle(keyEvent(SDLK_SPACE, true, /*repeat*/ true));
  frame();
  EXPECT_FALSE(in.buttonDown("Jump"));  // auto-repeat is not a new press
  EXPECT_TRUE(in.button("Jump"));

  sdl.handle(keyEvent(SDLK_d, false));
  frame();
  EXPECT_TRUE(in.keyUp("d"));
  EXPECT_EQ(in.axis("Horizontal"), 0);

  // Losing focus lets go of what is still held: the window would never hear those releases.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.handle(focus);
  frame();
  EXPECT_TRUE(in.buttonUp("Jump"));
  EXPECT_FALSE(in.key("space"));
}

TEST_F(SdlInputTest, MouseLooksOnlyWithTheRightButtonOrALockedCursor) {
  sdl.handle(motion(200, 100, 10, -20));
  frame();
  EXPECT_EQ(in.pointerPosition(), Vec2(200, 100));
  EXPECT_EQ(in.axis("Mouse X"), 0);

  sdl.handle(mouseButton(SDL_BUTTON_RIGHT, true));
  sdl.handle(motion(210, 80, 10, -20));
  sdl.handle(motion(215, 80, 5, 0));
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 1.5f);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 2.0f);  // moving up is positive
  EXPECT_FALSE(in.pointerHeld());             // the right button is not the primary pointer button

  sdl.handle(mouseButton(SDL_BUTTON_RIGHT, false));
  sdl.handle(motion(220, 80, 5, 0));
  frame();
  EXPECT_EQ(in.axis("Mouse X"), 0);

  sdl.setCursorLocked(true);
  sdl.handle(motion(220, 80, -30, 0));
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), -3.0f);
}

TEST_F(SdlInputTest, LeftButtonIsThePointerAndTheWheelZooms) {
  sdl.handle(mouseButton(SDL_BUTTON_LEFT, true, 40, 60));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  sdl.handle(wheel);
  frame();
  EXPECT_TRUE(in.pointerDown());
  EXPECT_EQ(in.pointerPosition(), Vec2(40, 60));
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0.2f);
  EXPECT_FALSE(in.button("Fire1"));
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  sdl.handle(wheel);
  frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), -0.2f);
}

// Mouse buttons and the pad's triggers are controls like keys: bindings give them actions.
TEST_F(SdlInputTest, MouseButtonsAndTriggersAreControlsTheBindingsMap) {
  InputBindings b = in.defaultBindings();
  b.add("Howl", "mouse middle");
  in.setBindings(b);
  sdl.handle(mouseButton(SDL_BUTTON_MIDDLE, true, 10, 10));
  sdl.handle(padAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  frame();
  EXPECT_EQ(in.controlsDown(), (std::vector<std::string>{"mouse middle", "pad right trigger"}));
  EXPECT_TRUE(in.buttonDown("Howl"));
  EXPECT_TRUE(in.buttonDown("Fire1")) << "the right trigger bites by default";
  EXPECT_FALSE(in.pointerHeld()) << "only the left button is the pointer";
  sdl.handle(mouseButton(SDL_BUTTON_MIDDLE, false, 10, 10));
  sdl.handle(padAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
  frame();
  EXPECT_TRUE(in.buttonUp("Howl"));
  EXPECT_TRUE(in.buttonUp("Fire1"));
}

TEST_F(SdlInputTest, ControllerSticksAndButtons) {
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768));  // pushed away: up
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_RIGHTX, -32768));
  sdl.handle(padButton(3, SDL_CONTROLLER_BUTTON_A, true));
  frame();
  EXPECT_NEAR(in.axis("Horizontal"), 0.707f, 0.01f);  // the stick's reach is round
  EXPECT_NEAR(in.axis("Vertical"), 0.707f, 0.01f);
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), -1.0f);
  EXPECT_TRUE(in.buttonDown("Jump"));

  // A resting stick that is not quite centred reads exactly 0.
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 1500));
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -2000));
  frame();
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_EQ(in.axis("Vertical"), 0);

  // Pulling the pad out lets go of everything it held.
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  sdl.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, 0));
  frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.0f);
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 3;
  sdl.handle(removed);
  frame();
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_EQ(in.axis("Mouse X"), 0);
  EXPECT_TRUE(in.buttonUp("Jump"));
}

TEST_F(SdlInputTest, ControllerMenuButtonsBesideTheGameOnes) {
  struct Case {
    SDL_GameControllerButton button;
    const char* menu;
    const char* game;  // also held, or null
  };
  for (const Case& c :
       {Case{SDL_CONTROLLER_BUTTON_A, "Submit", "Jump"}, Case{SDL_CONTROLLER_BUTTON_B, "Cancel", "Fire2"},
        Case{SDL_CONTROLLER_BUTTON_DPAD_UP, "Up", nullptr}, Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left", nullptr}}) {
    sdl.handle(padButton(4, c.button, true));
    frame();
    EXPECT_TRUE(in.buttonDown(c.menu)) << c.menu;
    if (c.game) {
      EXPECT_TRUE(in.buttonDown(c.game)) << c.game;
    }
    sdl.handle(padButton(4, c.button, false));
    frame();
    EXPECT_TRUE(in.buttonUp(c.menu)) << c.menu;
  }
  sdl.handle(padButton(4, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
  frame();
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 1.0f);  // the d-pad still walks
}

TEST_F(SdlInputTest, StickDeflectionBeyondTheDeadZoneIsRescaledToStartFromZero) {
  // Read along the stick's own direction: (length - dead zone) / (1 - dead zone), so a stick
  // leaving the dead zone starts the lion from a standstill instead of jumping to 0.2.
  struct Case {
    float x, y;          // raw deflection, SDL's y growing downwards
    float readX, readY;  // what the game reads, y growing upwards
  };
  const Case cases[] = {
      {0.21f, 0, 0.0125f, 0},          // just out of the dead zone
      {0.5f, 0, 0.375f, 0},            // half way
      {-0.6f, 0, -0.5f, 0},            // the other way
      {0, -0.8f, 0, 0.75f},            // pushed away
      {0, 0.35f, 0, -0.1875f},         // pulled back
      {0.3f, 0.4f, 0.225f, -0.3f},     // length 0.5 reads 0.375, in the same direction
      {-0.48f, -0.64f, -0.45f, 0.6f},  // length 0.8 reads 0.75
  };

  auto raw = [](float v) { return Sint16(std::lround(v * 32767)); };
  struct Stick {
    SDL_GameControllerAxis x, y;
    const char *readX, *readY;
  };
  for (Stick stick : {Stick{SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, "Horizontal", "Vertical"},
                      Stick{SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, "Mouse X", "Mouse Y"}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(stick.readX) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
      sdl.handle(padAxis(1, stick.x, raw(c.x)));
      sdl.handle(padAxis(1, stick.y, raw(c.y)));
      frame();
      EXPECT_NEAR(in.axis(stick.readX), c.readX, 1e-3f);
      EXPECT_NEAR(in.axis(stick.readY), c.readY, 1e-3f);
    }
    sdl.handle(padAxis(1, stick.x, 0));
    sdl.handle(padAxis(1, stick.y, 0));
  }
}

TEST_F(SdlInputTest, FingersBecomeTouchesInPixels) {
  sdl.setScreenSize(1000, 500);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 987654321;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.5f;
  sdl.handle(e);
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].position, Vec2(250, 250));
  e.type = SDL_FINGERUP;
  sdl.handle(e);
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_TRUE(in.touches()[0].released);
}

// The pad's buttons drive whatever Input binds them to: the engine's own, and a game's bindings,
// which reach every Input made after they were added; an unbound button does nothing.
TEST(SdlPadBindings, PadButtonsDriveTheirBoundButtonsAndAddedBindingsReachNewInputs) {
  World before;
  Input& old = before.system<Input>();
  static const bool added = [] {
    Input::addDefaultBindings([](Input& in) {
      in.bindPadButton("y", "Wave");
      in.bindPadButton("back", "Wave");
      in.bindPadButton("back", "Menu");  // one pad button, two actions
      in.bindKeyToButton("z", "Wave");
    });
    return true;
  }();
  (void)added;
  EXPECT_TRUE(old.padButtonBindings("y").empty()) << "an Input made earlier keeps what it started with";

  World world;
  Input& in = world.system<Input>();
  SdlInput sdl{world};
  EXPECT_EQ(in.padButtonBindings("a"), (std::vector<std::string>{"Jump", "Submit"}));  // the game's, the menus'

  const std::pair<SDL_GameControllerButton, std::vector<const char*>> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, {"Jump"}},
      {SDL_CONTROLLER_BUTTON_B, {"Fire2"}},
      {SDL_CONTROLLER_BUTTON_X, {"Fire1"}},
      {SDL_CONTROLLER_BUTTON_Y, {"Wave"}},
      {SDL_CONTROLLER_BUTTON_START, {"Pause"}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"Boost"}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"Boost"}},
      {SDL_CONTROLLER_BUTTON_BACK, {"Wave", "Menu"}},
  };
  for (const auto& [button, actions] : cases) {
    SCOPED_TRACE(int(button));
    sdl.handle(padButton(1, button, true));
    world.step(1.0f / 60);
    for (const char* action : actions) EXPECT_TRUE(in.buttonDown(action)) << action;
    sdl.handle(padButton(1, button, false));
    world.step(1.0f / 60);
    for (const char* action : actions) EXPECT_TRUE(in.buttonUp(action)) << action;
  }
  sdl.handle(padButton(1, SDL_CONTROLLER_BUTTON_LEFTSTICK, true));  // bound to nothing
  world.step(1.0f / 60);
  for (const char* action : {"Jump", "Fire1", "Fire2", "Wave", "Menu", "Boost", "Pause"})
    EXPECT_FALSE(in.button(action)) << action;

  in.pressKey("z");
  world.step(1.0f / 60);
  EXPECT_TRUE(in.buttonDown("Wave"));
  in.clearBindings();
  EXPECT_TRUE(in.padButtonBindings("y").empty());
}

}  // namespace
}  // namespace mh::test
