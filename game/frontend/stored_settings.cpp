/*
 * Turns raw store entries into settings fit to use. The number readers log a value out of range
 * and return a substitute, but leave the store as it is, so a bad entry is logged again at the
 * next read. readWindowSettings checks each number by itself, while fitToDesktop weighs size and
 * place against the actual displays. applyStoredSettings uses the readers to set up a world's
 * input and audio.
 */
#include "game/frontend/stored_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh::game {

namespace {

// Trims the six decimals of to_string for the log: 0.500000 becomes 0.5, and 1.000000 becomes "1."
// and then 1.
std::string number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void badValue(std::string_view key, const std::string& value, const std::string& range, const std::string& fallback) {
  Log::line("Settings: \"" + std::string(key) + "\" is " + value + ", outside " + range + "; using " + fallback);
}

// Both bounds are allowed. The default is returned without a check of its own, so a key's fallback
// must lie within the range.
int readInt(const Prefs& prefs, const IntKey& key, int lo, int hi) {
  const int v = prefs.get(key);
  if (v >= lo && v <= hi) return v;
  badValue(key.name, std::to_string(v), std::to_string(lo) + ".." + std::to_string(hi), std::to_string(key.fallback));
  return key.fallback;
}

// A position may be anywhere on a desktop of several displays, or never stored.
int readPosition(const Prefs& prefs, const IntKey& key) {
  constexpr int kFar = 1 << 20;
  const int v = prefs.get(key);
  // The centred marker is tested by itself, so it passes whatever its value; other positions must
  // lie strictly between -1048576 and 1048576.
  if (v == keys::kWindowCentred || (v > -kFar && v < kFar)) return v;
  badValue(key.name, std::to_string(v), "the desktop", "the centre");
  return keys::kWindowCentred;
}

}  // namespace

float readSetting(const Prefs& prefs, const FloatKey& key, float lo, float hi) {
  const float v = prefs.get(key);
  // The finite test also turns away NaN and infinities, which a float entry could hold.
  if (std::isfinite(v) && v >= lo && v <= hi) return v;
  badValue(key.name, number(v), number(lo) + ".." + number(hi), number(key.fallback));
  return key.fallback;
}

bool readFlag(const Prefs& prefs, const IntKey& key) { return readInt(prefs, key, 0, 1) == 1; }

float readRenderScale(const Prefs& prefs) {
  return readSetting(prefs, keys::kRenderScale, keys::kRenderScaleMin, keys::kRenderScaleMax);
}
float readMasterVolume(const Prefs& prefs) { return readSetting(prefs, keys::kMasterVolume, 0.0f, 1.0f); }
float readLookSensitivity(const Prefs& prefs) {
  return readSetting(prefs, keys::kLookSensitivity, keys::kLookSensitivityMin, keys::kLookSensitivityMax);
}

WindowSettings readWindowSettings(const Prefs& prefs) {
  WindowSettings s;
  s.width = readInt(prefs, keys::kWindowWidth, WindowSettings::kMinWidth, WindowSettings::kMaxSide);
  s.height = readInt(prefs, keys::kWindowHeight, WindowSettings::kMinHeight, WindowSettings::kMaxSide);
  s.x = readPosition(prefs, keys::kWindowX);
  s.y = readPosition(prefs, keys::kWindowY);
  s.fullScreen = readFlag(prefs, keys::kFullScreen);
  s.vsync = readFlag(prefs, keys::kVsync);
  return s;
}

void writeWindowSettings(Prefs& prefs, const WindowSettings& s) {
  prefs.set(keys::kWindowWidth, s.width);
  prefs.set(keys::kWindowHeight, s.height);
  // One centred coordinate is enough to drop both keys, so the store never keeps half a position
  // from here.
  if (s.x == keys::kWindowCentred || s.y == keys::kWindowCentred) {
    prefs.remove(keys::kWindowX);  // a window never placed stays centred
    prefs.remove(keys::kWindowY);
  } else {
    prefs.set(keys::kWindowX, s.x);
    prefs.set(keys::kWindowY, s.y);
  }
  prefs.set(keys::kFullScreen, s.fullScreen ? 1 : 0);
}

// On a 1920 by 1080 display at 0,0, a 1280 by 720 window at 1000,500 has its centre at 1640,860,
// so it belongs there and is moved to 640,360.
WindowSettings fitToDesktop(WindowSettings s, const std::vector<DesktopArea>& displays) {
  if (displays.empty()) return s;
  const DesktopArea* on = &displays.front();
  const bool placed = s.x != keys::kWindowCentred && s.y != keys::kWindowCentred;
  // A centred window has no place to look for, so it counts as found and skips the log line below.
  bool found = !placed;
  if (placed) {
    // Summed in 64 bits so that large coordinates cannot overflow. The far edges are excluded, so
    // a centre on the border of two adjoining displays belongs to just one.
    const int64_t cx = int64_t(s.x) + s.width / 2, cy = int64_t(s.y) + s.height / 2;
    for (const DesktopArea& d : displays)
      if (cx >= d.x && cx < int64_t(d.x) + d.width && cy >= d.y && cy < int64_t(d.y) + d.height) {
        on = &d;
        found = true;
        break;
      }
  }
  // Shrinking must come before the clamps: a window wider than the display would give std::clamp
  // an upper bound below its lower one, which is undefined.
  s.width = std::min(s.width, on->width);
  s.height = std::min(s.height, on->height);
  if (!found) {
    Log::line("Settings: the stored window place " + std::to_string(s.x) + "," + std::to_string(s.y) +
              " is on no display; centring the window");
    s.x = s.y = keys::kWindowCentred;
  } else if (placed) {
    s.x = std::clamp(s.x, on->x, on->x + on->width - s.width);
    s.y = std::clamp(s.y, on->y, on->y + on->height - s.height);
  }
  return s;
}

InputBindings storedBindings(const Prefs& prefs, const Input& input) {
  return InputBindings::fromText(prefs.get(keys::kInputBindings), input.defaultBindings(),
                                 "Settings: \"" + std::string(keys::kInputBindings.name) + "\"");
}

void storeBindings(Prefs& prefs, const Input& input) {
  // Empty text means nothing differs from the defaults; the key is then removed, which also clears
  // differences stored earlier.
  const std::string text = input.bindings().textAgainst(input.defaultBindings());
  if (text.empty())
    prefs.remove(keys::kInputBindings);
  else
    prefs.set(keys::kInputBindings, text);
}

void applyLook(Input& input, bool invert, float sensitivity) {
  input.setAxisScale("Mouse X", sensitivity);
  // Inverting only changes the sign: a sensitivity of 2 gives scales of 2 and -2.
  input.setAxisScale("Mouse Y", invert ? -sensitivity : sensitivity);
}

void applyStoredSettings(World& world) {
  const Prefs& prefs = world.system<Prefs>();
  Input& input = world.system<Input>();
  input.setBindings(storedBindings(prefs, input));
  applyLook(input, readFlag(prefs, keys::kInvertLook), readLookSensitivity(prefs));
  world.system<Audio>().setMasterVolume(readMasterVolume(prefs));
}

}  // namespace mh::game
