#pragma once
// A sound held in memory: float samples at the mixing rate, mono or interleaved stereo. Clips are
// immutable once made and shared (the audio thread may still be mixing one that a library dropped).
#include <memory>
#include <string>
#include <vector>

namespace mh {

inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
  std::string name;
  int channels = 1;            // 1 or 2
  std::vector<float> samples;  // frames × channels, interleaved, nominally in [-1, 1]

  size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
  double seconds() const { return double(frames()) / kAudioSampleRate; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace mh
