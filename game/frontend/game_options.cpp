/*
 * Connects the settings panel's widgets to the stored preferences. A toggle flips the stored flag
 * and a slider's value is brought into range before it is stored; then the screen, audio or input
 * is told where one is concerned. The preferences are the single source: showAll and
 * applyLookToInput read from them, so a change must be stored before either is called.
 */
#include "game/frontend/game_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/stored_settings.h"
#include "game/keys/keys.h"

namespace mh::game {

namespace {

void setText(const Handle<Text>& label, std::string text) {
  if (Text* t = label.get()) t->text = std::move(text);
}
// Set without notifying, since SetRenderScale and SetLookSensitivity reach this through showAll
// and a notification could call them again.
void setSlider(const Handle<Slider>& slider, float value) {
  if (Slider* s = slider.get()) s->setValueWithoutNotify(value);
}
const char* onOff(bool on) { return on ? "On" : "Off"; }

// Rounds to the nearest whole percent: 0.756 shows as "76%".
std::string percent(float v) { return std::to_string(int(std::lround(v * 100))) + "%"; }
std::string factor(float v) {
  char text[16];
  // Two significant digits without trailing zeros: 2 shows as "2x" and 0.333 as "0.33x".
  std::snprintf(text, sizeof text, "%.2gx", double(v));
  return text;
}

// A slider's value within the key's range; a non-finite one (never from a slider) is the default.
float within(float v, float lo, float hi, float fallback) {
  // The finite check comes first because std::clamp would hand a NaN back unchanged.
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

}  // namespace

void GameOptions::onFirstFrame() {
  const Prefs& prefs = world().system<Prefs>();
  // The volume slider is set only here: it has no text beside it, and SetMasterVolume does not
  // call showAll.
  setSlider(masterVolumeSlider, readMasterVolume(prefs));
  showAll();
}

// Every value read once: a damaged one is logged once.
void GameOptions::showAll() {
  const Prefs& prefs = world().system<Prefs>();
  const float scale = readRenderScale(prefs);
  const float sensitivity = readLookSensitivity(prefs);
  setText(fullScreenState, onOff(readFlag(prefs, keys::kFullScreen)));
  setText(vsyncState, onOff(readFlag(prefs, keys::kVsync)));
  setText(invertLookState, onOff(readFlag(prefs, keys::kInvertLook)));
  setText(renderScaleValue, percent(scale));
  setText(lookSensitivityValue, factor(sensitivity));
  setSlider(renderScaleSlider, scale);
  setSlider(lookSensitivitySlider, sensitivity);
}

void GameOptions::ToggleFullScreen() {
  Prefs& prefs = world().system<Prefs>();
  // The new state comes from the stored flag, not from asking the screen.
  const bool on = !readFlag(prefs, keys::kFullScreen);
  prefs.set(keys::kFullScreen, on ? 1 : 0);
  world().system<Platform>().screen().setFullScreen(on);
  showAll();
}

void GameOptions::ToggleVsync() {
  Prefs& prefs = world().system<Prefs>();
  const bool on = !readFlag(prefs, keys::kVsync);
  prefs.set(keys::kVsync, on ? 1 : 0);
  world().system<Platform>().screen().setVsync(on);
  showAll();
}

void GameOptions::ToggleInvertLook() {
  Prefs& prefs = world().system<Prefs>();
  // Stored first, as applyLookToInput reads the flag back from the preferences.
  prefs.set(keys::kInvertLook, readFlag(prefs, keys::kInvertLook) ? 0 : 1);
  applyLookToInput();
  showAll();
}

void GameOptions::SetRenderScale(float scale) {
  world().system<Prefs>().set(keys::kRenderScale,
                              within(scale, keys::kRenderScaleMin, keys::kRenderScaleMax, keys::kRenderScale.fallback));
  showAll();
}

void GameOptions::SetMasterVolume(float volume) {
  // The same limited value goes to the store and the audio, so the two agree: 1.4 becomes 1 in
  // both.
  const float v = within(volume, 0, 1, keys::kMasterVolume.fallback);
  world().system<Prefs>().set(keys::kMasterVolume, v);
  world().system<Audio>().setMasterVolume(v);
}

void GameOptions::SetLookSensitivity(float sensitivity) {
  world().system<Prefs>().set(
      keys::kLookSensitivity,
      within(sensitivity, keys::kLookSensitivityMin, keys::kLookSensitivityMax, keys::kLookSensitivity.fallback));
  applyLookToInput();
  showAll();
}

// Hands over both look settings together, whichever of them changed.
void GameOptions::applyLookToInput() {
  const Prefs& prefs = world().system<Prefs>();
  applyLook(world().system<Input>(), readFlag(prefs, keys::kInvertLook), readLookSensitivity(prefs));
}

}  // namespace mh::game
