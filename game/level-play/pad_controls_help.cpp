/*
 * Writes the gamepad help line into a label when the help box is enabled. The line is built once
 * per showing, so a pad plugged in or a binding changed meanwhile appears only after reopening.
 */
#include "game/level-play/pad_controls_help.h"

#include "engine/core/world.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "game/events/button_prompts.h"

namespace mh::game {

namespace {
// The actions the help names, with the words it uses for them.
constexpr std::pair<const char*, const char*> kActions[] = {
    {"Bite", "Fire1"}, {"Swipe", "Fire2"}, {"Jump", "Jump"},    {"Run", "Boost"},
    {"Howl", "Howl"},  {"Pause", "Pause"}, {"Use", "Interact"}, {"Help", "Help"},
};
}  // namespace

std::string PadControlsHelp::line() const {
  const Gamepads& pads = world().system<Gamepads>();
  const ConnectedPad* pad = pads.activePad();
  if (!pad && !pads.connected().empty()) pad = &pads.connected().back();
  if (!pad) return {};
  const Input& input = world().system<Input>();
  std::string out = "Gamepad:";
  for (const auto& [words, action] : kActions) {
    // An action with no pad button is left out instead of being listed without one.
    const std::string button = Gamepads::padButtonFor(input, action);
    if (!button.empty()) out += std::string("  ") + words + " " + padButtonLabel(pad->style, button);
  }
  return out;
}

void PadControlsHelp::onEnabled() {
  // Without a pad the line is empty, which clears text left from an earlier showing.
  if (Text* text = padLine.get()) text->text = line();
}

}  // namespace mh::game
