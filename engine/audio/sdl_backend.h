#pragma once
// The game's back end: an SDL audio device mixing in its callback. The main thread queues commands
// under a mutex; the audio thread takes the whole queue at the start of each buffer (with try_lock,
// so it never waits on the main thread: a busy lock just delays the commands by one buffer).
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/backend.h"
#include "engine/audio/voice_mixer.h"

namespace mh {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default output device (44.1 kHz stereo); null with `error` when there is none.
  static std::unique_ptr<SdlAudioBackend> open(std::string& error);
  ~SdlAudioBackend() override;

  void start(const VoiceStart& voice) override;
  void setGain(VoiceId id, float gain) override;
  void stop(VoiceId id) override;

  // Voices the audio thread is mixing, as of its last buffer (diagnostics).
  int voicesMixing() const { return voicesMixing_.load(std::memory_order_relaxed); }

 private:
  SdlAudioBackend() = default;
  struct Command {
    enum class Kind { Start, Gain, Stop } kind;
    VoiceId id;
    ClipPtr clip;
    bool loop = false;
    float gain = 0;
  };
  void push(Command command);
  static void fill(void* self, unsigned char* stream, int bytes);

  std::mutex mutex_;
  std::vector<Command> pending_;  // filled by the main thread, under mutex_
  std::vector<Command> taken_;    // audio thread only
  VoiceMixer mixer_;              // audio thread only
  std::atomic<int> voicesMixing_{0};
  unsigned device_ = 0;
};

}  // namespace mh
