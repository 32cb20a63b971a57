/*
 * Turns play requests from sources into voices on the back end and keeps each voice's gain in step
 * with the volumes behind it. A request looks up its clip, gets a gain and a group, and becomes an
 * entry in voices_ under an id the back end shares. A change of mute, master volume or mixer level
 * recomputes gains at once; frameStart catches what was written straight to fields and drops
 * voices that have run out or lost their source. A voice leaving voices_ is stopped on the back
 * end in the same step.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace mh {

Audio::Audio(World& world)
    : world_(world), backend_(std::make_unique<NullAudioBackend>()), clips_(ClipLibrary::standard()) {
  mixer_.setChangeListener([this] { refreshAll(); });
}

Audio::~Audio() {
  for (const Voice& v : voices_) backend_->stop(v.id);
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  // Ids and gains carry over, so later setGain and stop calls reach the same voices on the new
  // back end, and voices muted to 0 restart at 0.
  for (const Voice& v : voices_) backend_->stop(v.id);
  backend_ = std::move(backend);
  for (const Voice& v : voices_) {
    AudioSource* s = v.source.get();
    backend_->start({v.id, v.clip, v.loop, v.gain, s ? groupOf(*s) : AudioMixer::kMaster, world_.time().unscaledTime});
  }
}

void Audio::setClips(std::shared_ptr<const ClipLibrary> clips) {
  clips_ = clips ? std::move(clips) : ClipLibrary::standard();
}

std::vector<std::string> Audio::loadSounds(const std::filesystem::path& directory) {
  // Loads into a copy because the standard library is shared; voices already started hold their
  // own clip pointer and play on.
  auto library = std::make_shared<ClipLibrary>(*ClipLibrary::standard());
  auto errors = library->loadDirectory(directory);
  clips_ = std::move(library);
  return errors;
}

LazyClipPtr Audio::findClip(const AudioSource& source, const SoundRef& clip) {
  if (clip.empty()) return nullptr;
  LazyClipPtr found = clips_->entry(clip.name);
  if (!found) Log::line("Audio clip \"" + clip.name + "\" not found (" + source.object().path() + ")");
  return found;
}

std::string Audio::groupOf(const AudioSource& source) {
  if (source.outputGroup.empty()) return AudioMixer::kMaster;
  if (mixer_.hasGroup(source.outputGroup)) return source.outputGroup;
  // insert reports true only the first time, so a wrong name is logged once rather than at each
  // start.
  if (unknownGroupsReported_.insert(source.outputGroup).second)
    Log::line("Audio mixer has no group \"" + source.outputGroup + "\"; " + source.object().path() +
              " plays through Master");
  return AudioMixer::kMaster;
}

// Master volume 0.5, source volume 0.8, one-shot scale 0.5 and a group at 0 dB give 0.5 × 0.8 ×
// 0.5 × 1 = 0.2. An unknown group counts as Master in the mixer, matching groupOf.
float Audio::gainOf(const AudioSource& source, float scale) const {
  if (muted_) return 0;
  return masterVolume_ * source.volume() * scale *
         mixer_.gain(source.outputGroup.empty() ? AudioMixer::kMaster : source.outputGroup);
}

void Audio::start(AudioSource& source, LazyClipPtr clip, bool loop, bool main, float scale) {
  const Voice v{
      nextId_++, &source, std::move(clip), loop, main, scale, world_.time().unscaledTime, gainOf(source, scale)};
  source.everPlayed_ = true;
  backend_->start({v.id, v.clip, v.loop, v.gain, groupOf(source), v.started});
  voices_.push_back(v);
}

void Audio::play(AudioSource& source) {
  if (!source.isActiveAndEnabled()) {
    Log::line("Audio source on " + source.object().path() + " cannot play while disabled");
    return;
  }
  LazyClipPtr clip = findClip(source, source.clip);
  // Returning before the erase leaves the current voice sounding when the clip is not found.
  if (!clip) return;
  // A source has one clip of its own: playing again starts it over.
  std::erase_if(voices_, [&](const Voice& v) {
    if (!v.main || v.source.get() != &source) return false;
    backend_->stop(v.id);
    return true;
  });
  start(source, std::move(clip), source.loop, true, 1);
}

void Audio::playOneShot(AudioSource& source, const SoundRef& clip, float volumeScale) {
  if (!source.isActiveAndEnabled()) {
    Log::line("Audio source on " + source.object().path() + " cannot play while disabled");
    return;
  }
  if (clip.empty()) {
    Log::line("Audio source on " + source.object().path() + " was asked to play an empty one-shot");
    return;
  }
  LazyClipPtr found = findClip(source, clip);
  if (!found) return;
  const float scale = std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f);
  start(source, std::move(found), false, false, scale);
}

void Audio::stop(AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.source.get() != &source) return false;
    backend_->stop(v.id);
    return true;
  });
}

// Judged by the clock, not the back end: 44100 frames started at 2.0 s end at 3.0 s. A looping
// voice never finishes.
bool Audio::finished(const Voice& v) const {
  return !v.loop && world_.time().unscaledTime - v.started >= v.clip->seconds();
}

bool Audio::isPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.main && v.source.get() == &source && !finished(v); });
}

void Audio::refresh(const AudioSource& source) {
  for (Voice& v : voices_) {
    if (v.source.get() != &source) continue;
    const float g = gainOf(source, v.scale);
    if (g != v.gain) backend_->setGain(v.id, v.gain = g);
  }
}

void Audio::setMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  refreshAll();
}

void Audio::setMasterVolume(float volume) {
  // NaN and infinities become full volume, 1; finite values are clamped, so 1.5 also gives 1.
  volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  if (volume == masterVolume_) return;
  masterVolume_ = volume;
  refreshAll();
}

void Audio::refreshAll() {
  for (Voice& v : voices_)
    if (const AudioSource* s = v.source.get()) {
      const float g = gainOf(*s, v.scale);
      // v.gain is the level the back end was last told, so only real changes are sent.
      if (g != v.gain) backend_->setGain(v.id, v.gain = g);
    }
}

void Audio::frameStart(World&) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.source.get() && !finished(v)) return false;
    backend_->stop(v.id);
    return true;
  });
  // Volumes written through fields (scene scripts, the inspector) take effect here.
  refreshAll();
}

void Audio::objectRemoved(SceneObject& object) {
  std::erase_if(voices_, [&](const Voice& v) {
    AudioSource* s = v.source.get();
    // Voices whose source is already gone are dropped too, whichever object they belonged to.
    if (s && &s->object() != &object) return false;
    backend_->stop(v.id);
    return true;
  });
}

}  // namespace mh
