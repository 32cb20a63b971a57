#pragma once
// The world's audio: the clip library, the mixer, the back end and every voice playing. Sources
// ask it to play; it works out each voice's gain (source volume × one-shot scale × mixer gain of
// the source's group) and keeps the back end up to date as volumes and mixer levels change.
// Sound runs on real time: a time scale of 0 does not pause it.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/handle.h"
#include "engine/core/refs.h"
#include "engine/core/world_system.h"

namespace mh {

class AudioSource;

class Audio : public WorldSystem {
 public:
  explicit Audio(World& world);
  ~Audio() override;

  // The null back end until the game installs a real one; what is sounding restarts on the new one.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  // Silences every voice (the window is minimised) without touching the mixer's levels, which are
  // the player's settings; unmuting gives every voice its gain back. Voices keep playing meanwhile.
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  // The player's master volume, a factor 0..1 on every voice (clamped).
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

  const ClipLibrary& clips() const { return *clips_; }
  void setClips(std::shared_ptr<const ClipLibrary> clips);
  // The standard clips with the WAV files of `directory` over them. Returns the errors of files
  // that could not be read (each is also logged).
  std::vector<std::string> loadSounds(const std::filesystem::path& directory);

  // ---- Used by AudioSource ----
  void play(AudioSource& source);
  void playOneShot(AudioSource& source, const SoundRef& clip, float volumeScale);
  void stop(AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  void refresh(const AudioSource& source);

  size_t voiceCount() const { return voices_.size(); }

  void frameStart(World& world) override;
  void objectRemoved(SceneObject& object) override;

 private:
  struct Voice {
    VoiceId id;
    Handle<AudioSource> source;
    LazyClipPtr clip;
    bool loop;
    bool main;    // the source's own clip, not a one-shot
    float scale;  // one-shot volume scale
    double started;
    float gain;
  };
  LazyClipPtr findClip(const AudioSource& source, const SoundRef& clip);
  std::string groupOf(const AudioSource& source);
  float gainOf(const AudioSource& source, float scale) const;
  void start(AudioSource& source, LazyClipPtr clip, bool loop, bool main, float scale);
  bool finished(const Voice& voice) const;
  void refreshAll();

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  AudioMixer mixer_;
  std::shared_ptr<const ClipLibrary> clips_;
  std::vector<Voice> voices_;
  bool muted_ = false;
  float masterVolume_ = 1.0f;
  VoiceId nextId_ = 1;
  std::set<std::string, std::less<>> unknownGroupsReported_;
};

}  // namespace mh
