#pragma once
// Sums playing voices into an interleaved stereo float buffer. Lives on the audio thread of a real
// back end; the main thread never touches it directly (see SdlAudioBackend for the hand-over).
// Gain changes ramp over one buffer so volume moves do not click.
#include <vector>

#include "engine/audio/backend.h"

namespace mh {

class VoiceMixer {
 public:
  void start(VoiceId id, ClipPtr clip, bool loop, float gain);
  void setGain(VoiceId id, float gain);
  void stop(VoiceId id);
  void stopAll() { voices_.clear(); }
  size_t voiceCount() const { return voices_.size(); }

  // Writes `frames` stereo frames (2 × frames floats), clipped to [-1, 1]. Voices that reach the end
  // of a clip without looping are dropped.
  void mix(float* out, int frames);

 private:
  struct Voice {
    VoiceId id;
    ClipPtr clip;
    bool loop;
    float gain;
    float target;
    size_t frame = 0;
  };
  Voice* find(VoiceId id);
  std::vector<Voice> voices_;
};

}  // namespace mh
