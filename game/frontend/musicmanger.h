#pragma once
// musicmanger: a second volume control that drives the audio mixer's exposed "musicVolume" and
// "sfxVolume" levels (decibels) from two sliders, and stores both levels when it is disabled or
// its scene is left, writing the store out at once. Field and operation names are bound by scene
// files: keep their spelling.
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/slider.h"

namespace mh::game {

class musicmanger : public Component {
 public:
  static constexpr const char* kMusicParameter = "musicVolume";
  static constexpr const char* kSfxParameter = "sfxVolume";

  Handle<Slider> musicSlider;
  Handle<Slider> sfxSlider;

  // The game's one mixer (the world's audio system owns it).
  AudioMixer& audioMixer() const;

  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);

  void onFirstFrame() override;
  void onDisabled() override;

  template <class D>
  static void describe(D& d) {
    d.field("musicSlider", &musicmanger::musicSlider).field("sfxSlider", &musicmanger::sfxSlider);
    d.op("SetMusicVolume", &musicmanger::SetMusicVolume).op("SetSfxVolume", &musicmanger::SetSfxVolume);
  }
};

}  // namespace mh::game
