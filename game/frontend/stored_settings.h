#pragma once
// The settings a player sets on the menu (the "Settings" keys of game/keys/keys.h), read from the
// preferences store with their ranges checked: a value outside its range is logged and read as its
// default, so a hand-edited or damaged store never gives a window the size of a stamp or a game
// that cannot be heard. Everything that applies or writes a setting goes through here.
#include <string>
#include <vector>

#include "engine/input/input_bindings.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh {
class Input;
class World;
}  // namespace mh

namespace mh::game {

struct WindowSettings {
  static constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 16384;
  int width = keys::kWindowWidth.fallback;
  int height = keys::kWindowHeight.fallback;
  int x = keys::kWindowCentred;  // kWindowCentred: centred on the first display
  int y = keys::kWindowCentred;
  bool fullScreen = false;
  bool vsync = true;
  bool operator==(const WindowSettings&) const = default;
};
WindowSettings readWindowSettings(const Prefs& prefs);
// The windowed size and place (kept while full screen, for the way back) and the full-screen flag.
void writeWindowSettings(Prefs& prefs, const WindowSettings& settings);

// A display's usable area, in desktop coordinates.
struct DesktopArea {
  int x = 0, y = 0, width = 0, height = 0;
};
// The settings with the window moved and shrunk onto the desktop: onto the display that holds
// its centre, else centred on the first, and no larger than that display. No displays: unchanged.
WindowSettings fitToDesktop(WindowSettings settings, const std::vector<DesktopArea>& displays);

// A float setting within [lo, hi], else (logged) its default.
float readSetting(const Prefs& prefs, const FloatKey& key, float lo, float hi);
// A 0/1 setting; anything else is logged and read as the default.
bool readFlag(const Prefs& prefs, const IntKey& key);

float readRenderScale(const Prefs& prefs);
float readMasterVolume(const Prefs& prefs);
float readLookSensitivity(const Prefs& prefs);

// The input's defaults with the stored differences over them (damaged parts logged and skipped).
InputBindings storedBindings(const Prefs& prefs, const Input& input);
// Stores the input's bindings as their differences from its defaults (nothing when none differ).
void storeBindings(Prefs& prefs, const Input& input);

// The look axes' scale: the sensitivity on both, up and down reversed when inverted.
void applyLook(Input& input, bool invert, float sensitivity);
// Gives the world's engine systems what the store says: the input bindings, the look and the
// master volume. Run when a world gets its store, before its first frame.
void applyStoredSettings(World& world);

}  // namespace mh::game
