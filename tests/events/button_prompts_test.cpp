/*
 * Checks the words shown for a button: first a table from pad style and button name to label, then
 * the choice between key and pad for a prompt. The second test takes one world through a chain of
 * pad events, where the label depends on the device used last and on what the pad's buttons are
 * bound to.
 */
#include "game/events/button_prompts.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::test {
namespace {

using game::padButtonLabel;
using game::promptLabel;

TEST(ButtonPrompts, EachMakersPadNamesItsButtonsItsOwnWay) {
  struct Case {
    PadStyle style;
    const char* padButton;
    const char* label;
  };
  const Case cases[] = {
      {PadStyle::Xbox, "a", "A"},
      {PadStyle::Xbox, "back", "View"},
      {PadStyle::Xbox, "start", "Menu"},
      {PadStyle::Xbox, "left shoulder", "LB"},
      {PadStyle::Xbox, "right stick", "RS"},
      {PadStyle::PlayStation, "a", "Cross"},
      {PadStyle::PlayStation, "b", "Circle"},
      {PadStyle::PlayStation, "x", "Square"},
      {PadStyle::PlayStation, "y", "Triangle"},
      {PadStyle::PlayStation, "back", "Share"},
      {PadStyle::PlayStation, "right shoulder", "R1"},
      {PadStyle::PlayStation, "right stick", "R3"},
      {PadStyle::Nintendo, "a", "A"},
      {PadStyle::Nintendo, "back", "-"},
      {PadStyle::Nintendo, "start", "+"},
      {PadStyle::Nintendo, "left shoulder", "L"},
      {PadStyle::Nintendo, "right stick", "RS"},
      {PadStyle::Generic, "y", "Y"},
      {PadStyle::Generic, "back", "Back"},
      {PadStyle::Generic, "dpad up", "D-pad up"},
  };
  // The row is printed because a failure would otherwise report the same source line for each of
  // them.
  for (const Case& c : cases)
    EXPECT_EQ(padButtonLabel(c.style, c.padButton), c.label) << int(c.style) << " " << c.padButton;
}

TEST(ButtonPrompts, ThePromptNamesTheKeyOrThePadInTheHandsOfThePlayer) {
  World world;
  Input& in = world.system<Input>();
  // The prompt finds the button through its action: back does Interact, and a PlayStation pad
  // calls back Share.
  in.bindPadButton("back", "Interact");
  Gamepads& pads = world.system<Gamepads>();
  EXPECT_EQ(promptLabel(world, "e", "Interact"), "e");  // no pad at all

  pads.padConnected({7, "pad", PadStyle::PlayStation});
  EXPECT_EQ(promptLabel(world, "e", "Interact"), "e");  // plugged in, not picked up
  pads.used(InputDevice::Gamepad, 7);
  EXPECT_EQ(promptLabel(world, "e", "Interact"), "Share");
  EXPECT_EQ(promptLabel(world, "m", "Minimap"), "m");  // no pad button does that
  pads.used(InputDevice::KeyboardMouse);
  EXPECT_EQ(promptLabel(world, "e", "Interact"), "e");

  // The pad must be in use again before it goes; with the keyboard still current, the key's name
  // would be right even if unplugging were ignored.
  pads.used(InputDevice::Gamepad, 7);
  pads.padDisconnected(7);
  EXPECT_EQ(promptLabel(world, "e", "Interact"), "e");
}

}  // namespace
}  // namespace mh::test
