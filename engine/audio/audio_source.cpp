/*
 * Forwards a source's requests to the world's Audio system, which owns the voices; enabling may
 * start the clip and disabling stops everything. Until everPlayed_ is set there can be no voice,
 * so volume changes, stops and queries skip the system.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace mh {

// Clamped on reading too, since reflection can write volume_ without passing through setVolume.
float AudioSource::volume() const { return std::isnan(volume_) ? 0.0f : std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::setVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (everPlayed_) world().system<Audio>().refresh(*this);
}

void AudioSource::play() { world().system<Audio>().play(*this); }

void AudioSource::stop() {
  if (everPlayed_) world().system<Audio>().stop(*this);
}

void AudioSource::playOneShot(const SoundRef& oneShot, float volumeScale) {
  world().system<Audio>().playOneShot(*this, oneShot, volumeScale);
}

bool AudioSource::isPlaying() const { return everPlayed_ && world().system<Audio>().isPlaying(*this); }

void AudioSource::onEnabled() {
  if (playOnEnable) play();
}

void AudioSource::onDisabled() { stop(); }

}  // namespace mh
