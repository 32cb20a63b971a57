#pragma once
// The gamepads that are connected and the device the player used last, so that prompts can name
// the buttons of the pad in the player's hands (or the keyboard's keys) and the game hears when
// that pad goes away. The desktop mapping (sdl_input.h) keeps it up to date; game code reads it
// and decides the words itself.
//
//   const Gamepads& pads = world.system<Gamepads>();
//   if (auto style = pads.promptStyle()) ... name the pad's button in *style's words
//   else ... name the key
//
// When the pad the player is on is disconnected, the platform's app-state notifier sends
// AppNotice::ControllerDisconnected; the game pauses on it as it does on losing focus.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/world_system.h"

namespace mh {

class Input;
class World;

// Whose labels a pad's buttons wear. The engine's pad button names ("a", "b", "x", "y", ...) are
// positions in the Xbox layout, except on Nintendo pads, whose "a" is the button labelled A.
enum class PadStyle { Generic, Xbox, PlayStation, Nintendo };
enum class InputDevice { KeyboardMouse, Gamepad };

struct ConnectedPad {
  int32_t id = -1;  // the joystick instance id; unique for the run, never reused
  std::string name;
  PadStyle style = PadStyle::Generic;
};

class Gamepads : public WorldSystem {
 public:
  explicit Gamepads(World& world) : world_(world) {}

  const std::vector<ConnectedPad>& connected() const { return connected_; }
  // The pad used last, while it is connected; null when there is none.
  const ConnectedPad* activePad() const;
  InputDevice lastUsed() const { return lastUsed_; }
  // The labels to show: the active pad's while the player is on it, nothing while on the keyboard
  // and mouse (or when no pad is connected).
  std::optional<PadStyle> promptStyle() const;

  // ---- Fed by the desktop mapping ----
  void padConnected(ConnectedPad pad);
  void padDisconnected(int32_t id);
  // A key, a mouse button or a finger (`pad` unused), or a pad's button or stick.
  void used(InputDevice device, int32_t pad = -1);

  // The pad buttons bindings can name (Input::bindPadButton), face buttons first, the sticks' clicks
  // last.
  static const std::vector<std::string>& padButtonNames();
  // The first pad button that holds `button` under the input's bindings, or empty.
  static std::string padButtonFor(const Input& input, std::string_view button);

 private:
  World& world_;
  std::vector<ConnectedPad> connected_;
  int32_t active_ = -1;
  InputDevice lastUsed_ = InputDevice::KeyboardMouse;
};

}  // namespace mh

MH_ENUM_NAMES(mh::PadStyle, "Generic", "Xbox", "PlayStation", "Nintendo");
MH_ENUM_NAMES(mh::InputDevice, "KeyboardMouse", "Gamepad");
