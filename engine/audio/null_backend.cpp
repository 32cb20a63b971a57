#include "engine/audio/null_backend.h"

namespace mh {

void NullAudioBackend::start(const VoiceStart& voice) {
  // Dropped a batch at a time, so that a start costs no more than it did.
  if (played_.size() >= 2 * kKept) played_.erase(played_.begin(), played_.end() - kKept);
  played_.push_back(
      {voice.id, voice.clip ? voice.clip->name() : std::string(), voice.gain, voice.group, voice.time, voice.loop});
  live_[voice.id] = voice.gain;
}

void NullAudioBackend::setGain(VoiceId id, float gain) {
  auto it = live_.find(id);
  if (it != live_.end()) it->second = gain;
}

void NullAudioBackend::stop(VoiceId id) { live_.erase(id); }

std::vector<NullAudioBackend::Played> NullAudioBackend::playedClip(std::string_view clip) const {
  std::vector<Played> out;
  for (const Played& p : played_)
    if (p.clip == clip) out.push_back(p);
  return out;
}

float NullAudioBackend::gainOf(VoiceId id) const {
  auto it = live_.find(id);
  return it == live_.end() ? -1.0f : it->second;
}

}  // namespace mh
