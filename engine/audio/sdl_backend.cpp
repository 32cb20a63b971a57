#include "engine/audio/sdl_backend.h"

#include <SDL.h>
#include <dlfcn.h>

namespace mh {
namespace {

// Without a sound card the ALSA library prints a dozen lines of its own on stderr while SDL looks
// for a device; the game says "Playing without sound" once instead. The library is loaded here
// only to switch its printing off; SDL loads the same copy. No ALSA, nothing to do.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaErrors() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return false;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsa);
    return true;
  }();
  (void)done;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
  silenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio cannot start: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  SDL_AudioSpec want{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: short enough that a bite lands with its animation
  want.callback = &SdlAudioBackend::fill;
  want.userdata = backend.get();
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the device really runs at.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (backend->device_ == 0) {
    error = std::string("no audio output device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::push(Command command) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(command));
}

void SdlAudioBackend::start(const VoiceStart& voice) {
  push({Command::Kind::Start, voice.id, voice.clip, voice.loop, voice.gain});
}
void SdlAudioBackend::setGain(VoiceId id, float gain) { push({Command::Kind::Gain, id, nullptr, false, gain}); }
void SdlAudioBackend::stop(VoiceId id) { push({Command::Kind::Stop, id, nullptr, false, 0}); }

void SdlAudioBackend::fill(void* self, unsigned char* stream, int bytes) {
  auto& b = *static_cast<SdlAudioBackend*>(self);
  if (b.mutex_.try_lock()) {
    b.taken_.swap(b.pending_);  // both keep their capacity: no allocation here once warmed up
    b.mutex_.unlock();
    for (Command& c : b.taken_) {
      switch (c.kind) {
        case Command::Kind::Start: b.mixer_.start(c.id, std::move(c.clip), c.loop, c.gain); break;
        case Command::Kind::Gain: b.mixer_.setGain(c.id, c.gain); break;
        case Command::Kind::Stop: b.mixer_.stop(c.id); break;
      }
    }
    b.taken_.clear();
  }
  b.mixer_.mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
  b.voicesMixing_.store(int(b.mixer_.voiceCount()), std::memory_order_relaxed);
}

}  // namespace mh
