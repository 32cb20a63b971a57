#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "game/art/register.h"

namespace mh::art {
namespace {

// "Howl" is the game's own action: Q on the keyboard, Y on a gamepad.
TEST(GameBindings, QAndThePadsYHowl) {
  registerGameArt();
  World world;
  Input& in = world.system<Input>();
  SdlInput sdl{world};
  in.pressKey("q");
  world.step(1.0f / 60);
  EXPECT_TRUE(in.buttonDown("Howl"));
  in.releaseKey("q");
  world.step(1.0f / 60);
  EXPECT_FALSE(in.button("Howl"));

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.which = 2;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  sdl.handle(pad);
  world.step(1.0f / 60);
  EXPECT_TRUE(in.buttonDown("Howl"));
  EXPECT_FALSE(in.button("Jump"));
}

}  // namespace
}  // namespace mh::art
