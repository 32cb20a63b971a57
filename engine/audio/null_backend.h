#pragma once
// The back end for tests and headless runs: plays nothing, remembers every voice started (clip,
// gain, group, time) and which are still sounding at what gain.
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/backend.h"

namespace mh {

class NullAudioBackend : public AudioBackend {
 public:
  struct Played {
    VoiceId id;
    std::string clip;
    float gain;
    std::string group;
    double time;
    bool loop;
  };

  void start(const VoiceStart& voice) override;
  void setGain(VoiceId id, float gain) override;
  void stop(VoiceId id) override;

  // The starts so far, oldest first; a long run keeps at least the last kKept of them, so that a
  // game without a sound device (or a headless run of hours) does not grow with every sound.
  static constexpr size_t kKept = 1024;
  const std::vector<Played>& played() const { return played_; }
  // Starts of one clip, in order.
  std::vector<Played> playedClip(std::string_view clip) const;
  bool isSounding(VoiceId id) const { return live_.count(id) != 0; }
  // Current gain of a sounding voice, or -1 when it is not sounding.
  float gainOf(VoiceId id) const;
  size_t soundingCount() const { return live_.size(); }
  void clear() { played_.clear(); }

 private:
  std::vector<Played> played_;
  std::map<VoiceId, float> live_;
};

}  // namespace mh
