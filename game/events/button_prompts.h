#pragma once
// The words prompts use for a control: the keyboard's key while the player is on the keyboard and
// mouse, the button of the pad in their hands, in its maker's labels, while on a pad.
#include <string>
#include <string_view>

#include "engine/input/gamepads.h"

namespace mh {
class World;
}

namespace mh::game {

// How a pad of `style` labels the pad button `padButton` (a name Input::bindPadButton knows).
std::string padButtonLabel(PadStyle style, std::string_view padButton);

// `key` while the keyboard and mouse were used last (or no pad holds `button`), else the label of
// the pad button bound to `button`.
std::string promptLabel(const World& world, std::string_view key, std::string_view button);

}  // namespace mh::game
