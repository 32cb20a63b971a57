#pragma once
// A sound emitter on a scene object: its own clip (played, looped, stopped) and any number of
// one-shots fired over it. Disabling the component or its object silences everything it plays.
#include <string>

#include "engine/core/component.h"
#include "engine/core/refs.h"

namespace mh {

class AudioSource : public Component {
 public:
  SoundRef clip;
  bool loop = false;
  bool playOnEnable = false;  // plays its clip every time it is enabled (object shown)
  std::string outputGroup;    // mixer group it plays through; empty: Master

  float volume() const;  // in [0, 1], whatever was configured
  void setVolume(float volume);

  // Starts the clip from the beginning (again, if it was playing). A disabled source does not play.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  // Plays `clip` once at volume × `volumeScale` (clamped to [0, 1]) alongside whatever is playing.
  void playOneShot(const SoundRef& clip, float volumeScale = 1);
  // Whether its own clip is sounding (one-shots do not count).
  bool isPlaying() const;

  void onEnabled() override;
  void onDisabled() override;

  template <class D>
  static void describe(D& d) {
    d.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("outputGroup", &AudioSource::outputGroup);
    d.op("play", &AudioSource::play).op("stop", &AudioSource::stop).op("playOneShot", &AudioSource::playOneShotNamed);
  }

 private:
  friend class Audio;
  void playOneShotNamed(std::string clipName) { playOneShot(SoundRef{std::move(clipName)}); }
  float volume_ = 1;
  bool everPlayed_ = false;  // set by Audio: only then can a volume change affect a voice
};

}  // namespace mh
