#pragma once
// GameOptions: the display, volume and look settings of the menu's settings panel: full screen,
// vsync, render scale, master volume, inverted look and look sensitivity. It shows the stored
// values when the panel starts and stores each change at once (the "Settings" keys of
// game/keys/keys.h), handing it on to whoever uses it: the screen (full screen, vsync), the audio
// (master volume), the input's look axes (invert, sensitivity); the renderer reads the render scale.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace mh::game {

class GameOptions : public Component {
 public:
  Handle<Text> fullScreenState;  // "On" / "Off" on the toggles
  Handle<Text> vsyncState;
  Handle<Text> invertLookState;
  Handle<Slider> renderScaleSlider;
  Handle<Text> renderScaleValue;  // "75%"
  Handle<Slider> masterVolumeSlider;
  Handle<Slider> lookSensitivitySlider;
  Handle<Text> lookSensitivityValue;  // "1.5x"

  void ToggleFullScreen();
  void ToggleVsync();
  void ToggleInvertLook();
  void SetRenderScale(float scale);
  void SetMasterVolume(float volume);
  void SetLookSensitivity(float sensitivity);

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("fullScreenState", &GameOptions::fullScreenState).field("vsyncState", &GameOptions::vsyncState);
    d.field("invertLookState", &GameOptions::invertLookState);
    d.field("renderScaleSlider", &GameOptions::renderScaleSlider);
    d.field("renderScaleValue", &GameOptions::renderScaleValue);
    d.field("masterVolumeSlider", &GameOptions::masterVolumeSlider);
    d.field("lookSensitivitySlider", &GameOptions::lookSensitivitySlider);
    d.field("lookSensitivityValue", &GameOptions::lookSensitivityValue);
    d.op("ToggleFullScreen", &GameOptions::ToggleFullScreen).op("ToggleVsync", &GameOptions::ToggleVsync);
    d.op("ToggleInvertLook", &GameOptions::ToggleInvertLook).op("SetRenderScale", &GameOptions::SetRenderScale);
    d.op("SetMasterVolume", &GameOptions::SetMasterVolume);
    d.op("SetLookSensitivity", &GameOptions::SetLookSensitivity);
  }

 private:
  void showAll();
  void applyLookToInput();
};

}  // namespace mh::game
