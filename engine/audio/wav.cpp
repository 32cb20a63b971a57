#include "engine/audio/wav.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace mh {
namespace {

constexpr uint64_t kMaxFileBytes = 64u << 20;  // longer than any clip the game needs
// Compressed encodings expand: the decoded clip is held to ten minutes at the mixing rate.
constexpr size_t kMaxFrames = size_t(10) * 60 * kAudioSampleRate;

struct SdlFree {
  void operator()(uint8_t* p) const { SDL_FreeWAV(p); }
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// The decoded samples converted to floats at the mixing rate, mono kept mono and anything wider
// mixed down to stereo, by SDL's audio stream (which also resamples).
std::optional<std::vector<float>> convert(const SDL_AudioSpec& spec, const uint8_t* data, uint32_t size, int channels,
                                          std::string& error) {
  std::unique_ptr<SDL_AudioStream, SdlFree> stream(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, uint8_t(channels), kAudioSampleRate));
  // The resampler keeps back the last stretch of its input even when flushed (some 23 ms at
  // 22050 Hz): silence after the clip pushes all of it out, and the result is cut to its length.
  const int frameBytes = spec.channels * int(SDL_AUDIO_BITSIZE(spec.format) / 8);
  const std::vector<uint8_t> silence(size_t(frameBytes) * size_t(spec.freq / 5), spec.silence);
  const size_t frames = size / uint32_t(frameBytes);
  const size_t wanted = size_t(std::llround(double(frames) * kAudioSampleRate / spec.freq)) * size_t(channels);
  if (!stream || SDL_AudioStreamPut(stream.get(), data, int(size)) != 0 ||
      SDL_AudioStreamPut(stream.get(), silence.data(), int(silence.size())) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    error = std::string("cannot convert its samples: ") + SDL_GetError();
    return std::nullopt;
  }
  // The stream hands out what it holds in pieces; all of it is wanted, the tail included.
  std::vector<float> samples;
  while (const int available = SDL_AudioStreamAvailable(stream.get())) {
    const size_t have = samples.size();
    if ((have + size_t(available) / sizeof(float)) / size_t(channels) > kMaxFrames) {
      error = "longer than " + std::to_string(kMaxFrames / kAudioSampleRate / 60) + " minutes";
      return std::nullopt;
    }
    samples.resize(have + size_t(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), samples.data() + have, available);
    if (got <= 0) {
      error = std::string("cannot convert its samples: ") + SDL_GetError();
      return std::nullopt;
    }
    samples.resize(have + size_t(got) / sizeof(float));
  }
  samples.resize(std::min(samples.size(), wanted));
  samples.resize(samples.size() - samples.size() % size_t(channels));
  return samples;
}

}  // namespace

std::optional<AudioClip> decodeWav(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  if (bytes.size() > kMaxFileBytes) {
    error = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  // A cut-off file is damaged, not a shorter sound: refused (the RIFF size, often wrong in files
  // editors write, is not held against it).
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec spec{};
  uint8_t* raw = nullptr;
  uint32_t size = 0;
  // SDL reads every common encoding (integer and float PCM, ADPCM, A-law, mu-law) and is fuzzed
  // where it is made; it refuses a truncated or inconsistent file with a reason.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &raw, &size)) {
    error = SDL_GetError();
    if (error.empty()) error = "not a WAV file SDL can read";
    return std::nullopt;
  }
  std::unique_ptr<uint8_t, SdlFree> data(raw);
  if (spec.channels < 1 || spec.freq < 4000 || spec.freq > 192000) {
    error = std::to_string(spec.channels) + " channels at " + std::to_string(spec.freq) + " Hz is out of range";
    return std::nullopt;
  }
  const int channels = spec.channels == 1 ? 1 : 2;
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = channels;
  if (size > 0) {
    auto samples = convert(spec, data.get(), size, channels, error);
    if (!samples) return std::nullopt;
    for (float& v : *samples) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;  // a NaN would poison the mix
    clip.samples = std::move(*samples);
  }
  return clip;
}

std::optional<AudioClip> loadWav(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path.string() + ": " + ec.message();
    return std::nullopt;
  }
  if (size > kMaxFileBytes) {
    error = path.string() + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(size);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
    error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  auto clip = decodeWav(bytes, path.stem().string(), error);
  if (!clip) error = path.string() + ": " + error;
  return clip;
}

}  // namespace mh
