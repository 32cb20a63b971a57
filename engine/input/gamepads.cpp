/*
 * Tracks the connected pads and which device was used last. used() moves active_ and lastUsed_,
 * the connection calls edit the list, and promptStyle() combines the two to choose the button
 * labels.
 */
#include "engine/input/gamepads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace mh {

const ConnectedPad* Gamepads::activePad() const {
  // Looked up by id because connected_ moves its entries when it changes; the returned pointer
  // holds only until then.
  auto it = std::find_if(connected_.begin(), connected_.end(), [&](const ConnectedPad& p) { return p.id == active_; });
  return it == connected_.end() ? nullptr : &*it;
}

std::optional<PadStyle> Gamepads::promptStyle() const {
  const ConnectedPad* pad = activePad();
  if (lastUsed_ != InputDevice::Gamepad || !pad) return std::nullopt;
  return pad->style;
}

void Gamepads::padConnected(ConnectedPad pad) {
  // A pad reported twice replaces its earlier entry, keeping ids unique in the list.
  std::erase_if(connected_, [&](const ConnectedPad& p) { return p.id == pad.id; });
  Log::line("Input: game controller connected: " + pad.name + " (" + EnumNames<PadStyle>::names()[size_t(pad.style)] +
            " buttons)");
  connected_.push_back(std::move(pad));
}

void Gamepads::padDisconnected(int32_t id) {
  auto it = std::find_if(connected_.begin(), connected_.end(), [&](const ConnectedPad& p) { return p.id == id; });
  if (it == connected_.end()) return;
  Log::line("Input: game controller disconnected: " + it->name);
  connected_.erase(it);
  if (id != active_) return;
  active_ = -1;
  // Read before lastUsed_ is reset below. If pad 3 was used and then a key was pressed, unplugging
  // pad 3 clears active_ but sends no notice.
  const bool inHand = lastUsed_ == InputDevice::Gamepad;
  // The prompts go back to the keys until another pad is picked up.
  lastUsed_ = InputDevice::KeyboardMouse;
  if (inHand) world_.system<Platform>().appState().notify(AppNotice::ControllerDisconnected);
}

void Gamepads::used(InputDevice device, int32_t pad) {
  lastUsed_ = device;
  // Keyboard use leaves active_ alone, so activePad() still returns the pad used before.
  if (device == InputDevice::Gamepad) active_ = pad;
}

const std::vector<std::string>& Gamepads::padButtonNames() {
  static const std::vector<std::string> names = {
      "a",     "b",       "x",         "y",         "left shoulder", "right shoulder", "back",
      "start", "dpad up", "dpad down", "dpad left", "dpad right",    "left stick",     "right stick"};
  return names;
}

std::string Gamepads::padButtonFor(const Input& input, std::string_view button) {
  // When several pad buttons hold the same binding, the order of padButtonNames() decides which is
  // returned.
  for (const std::string& pad : padButtonNames()) {
    const std::vector<std::string> bound = input.padButtonBindings(pad);
    if (std::find(bound.begin(), bound.end(), button) != bound.end()) return pad;
  }
  return {};
}

}  // namespace mh
