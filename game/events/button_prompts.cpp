/*
 * Turns a bound control into the words a prompt shows. promptLabel asks the input systems whether
 * a pad is in use and which of its buttons is bound, then passes that button's name and the pad
 * style to padButtonLabel, which looks them up in fixed tables. The keyboard's key is the fallback
 * whenever the pad side has no answer.
 */
#include "game/events/button_prompts.h"

#include <map>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

std::string padButtonLabel(PadStyle style, std::string_view padButton) {
  using Labels = std::map<std::string_view, const char*>;
  // Nintendo pads report their buttons by label (SDL's "a" is the one marked A), so the letters
  // stand as they are there too.
  static const Labels letters = {{"a", "A"},
                                 {"b", "B"},
                                 {"x", "X"},
                                 {"y", "Y"},
                                 {"back", "Back"},
                                 {"start", "Start"},
                                 {"left shoulder", "LB"},
                                 {"right shoulder", "RB"},
                                 {"left stick", "LS"},
                                 {"right stick", "RS"}};
  static const std::map<PadStyle, Labels> own = {
      {PadStyle::Xbox, {{"back", "View"}, {"start", "Menu"}}},
      {PadStyle::PlayStation,
       {{"a", "Cross"},
        {"b", "Circle"},
        {"x", "Square"},
        {"y", "Triangle"},
        {"back", "Share"},
        {"start", "Options"},
        {"left shoulder", "L1"},
        {"right shoulder", "R1"},
        {"left stick", "L3"},
        {"right stick", "R3"}}},
      {PadStyle::Nintendo, {{"back", "-"}, {"start", "+"}, {"left shoulder", "L"}, {"right shoulder", "R"}}},
  };
  // A maker's own table lists just the labels that differ from the shared ones, so a miss here
  // falls through to `letters`: on Xbox, "back" gives "View" while "a" goes on to "A".
  if (auto style_ = own.find(style); style_ != own.end())
    if (auto it = style_->second.find(padButton); it != style_->second.end()) return it->second;
  if (auto it = letters.find(padButton); it != letters.end()) return it->second;
  // The prefix is five characters long, so "dpad up" becomes "D-pad up"; a name matched nowhere is
  // returned unchanged.
  if (padButton.substr(0, 5) == "dpad ") return "D-pad " + std::string(padButton.substr(5));
  return std::string(padButton);
}

std::string promptLabel(const World& world, std::string_view key, std::string_view button) {
  const Gamepads* pads = world.findSystem<Gamepads>();
  const Input* input = world.findSystem<Input>();
  const auto style = pads ? pads->promptStyle() : std::nullopt;
  if (!style || !input) return std::string(key);
  const std::string padButton = Gamepads::padButtonFor(*input, button);
  return padButton.empty() ? std::string(key) : padButtonLabel(*style, padButton);
}

}  // namespace mh::game
