#pragma once
// Where sound goes. The audio system decides what plays and how loud (source volume times mixer
// gain); a back end only mixes voices it is told to start, re-gain and stop. All calls come from
// the main thread.
#include <cstdint>
#include <string>

#include "engine/audio/lazy_clip.h"

namespace mh {

using VoiceId = uint64_t;

struct VoiceStart {
  VoiceId id = 0;
  LazyClipPtr clip;  // a back end that mixes asks it for the samples (made on first play)
  bool loop = false;
  float gain = 1;     // linear, everything included
  std::string group;  // the mixer group it plays through (for records and diagnostics)
  double time = 0;    // unscaled seconds since the world started
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void start(const VoiceStart& voice) = 0;
  virtual void setGain(VoiceId id, float gain) = 0;
  // Stopping a voice that has already ended is harmless.
  virtual void stop(VoiceId id) = 0;
};

}  // namespace mh
