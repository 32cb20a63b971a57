#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace mh {
namespace {

constexpr uint64_t kMaxFileBytes = 64u << 20;  // longer than any clip the game needs

uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct Format {
  uint16_t tag = 0;  // 1 integer PCM, 3 float
  int channels = 0;
  uint32_t rate = 0;
  int bits = 0;
};

float sampleAt(const uint8_t* p, const Format& f) {
  if (f.tag == 3) {
    if (f.bits == 32) {
      float v;
      std::memcpy(&v, p, 4);
      return v;
    }
    double v;
    std::memcpy(&v, p, 8);
    return float(v);
  }
  switch (f.bits) {
    case 8: return (float(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV samples are unsigned
    case 16: return float(int16_t(u16(p))) / 32768.0f;
    case 24: return float(int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8) / 8388608.0f;
    default: return float(int32_t(u32(p))) / 2147483648.0f;
  }
}

// Linear interpolation to the mixing rate; good enough for effects recorded at 22 or 48 kHz.
std::vector<float> resample(const std::vector<float>& in, int channels, uint32_t rate) {
  if (rate == uint32_t(kAudioSampleRate)) return in;
  const size_t inFrames = in.size() / size_t(channels);
  const size_t outFrames = size_t(std::llround(double(inFrames) * kAudioSampleRate / rate));
  std::vector<float> out(outFrames * size_t(channels));
  const double step = double(rate) / kAudioSampleRate;
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = double(i) * step;
    const size_t a = std::min(size_t(at), inFrames - 1);
    const size_t b = std::min(a + 1, inFrames - 1);
    const float t = float(at - double(a));
    for (int c = 0; c < channels; ++c)
      out[i * size_t(channels) + size_t(c)] =
          in[a * size_t(channels) + size_t(c)] * (1 - t) + in[b * size_t(channels) + size_t(c)] * t;
  }
  return out;
}

}  // namespace

std::optional<AudioClip> decodeWav(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  std::span<const uint8_t> data;
  bool haveData = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const uint64_t size = u32(chunk + 4);
    if (at + 8 + size > bytes.size()) {
      error = "chunk \"" + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" runs past the end of the file";
      return std::nullopt;
    }
    const uint8_t* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) {
        error = "format chunk is too short";
        return std::nullopt;
      }
      Format f;
      f.tag = u16(body);
      f.channels = u16(body + 2);
      f.rate = u32(body + 4);
      f.bits = u16(body + 14);
      if (f.tag == 0xFFFE && size >= 40) f.tag = u16(body + 24);  // extensible: the sub-format's tag
      format = f;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = bytes.subspan(at + 8, size_t(size));
      haveData = true;
    }
    at += 8 + size_t(size) + (size & 1);  // chunks are padded to even sizes
  }
  if (!format) {
    error = "no format chunk";
    return std::nullopt;
  }
  const Format& f = *format;
  if (f.tag != 1 && f.tag != 3) {
    error = "sample format " + std::to_string(f.tag) + " is not PCM or float";
    return std::nullopt;
  }
  const bool bitsOk = f.tag == 1 ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32) : (f.bits == 32 || f.bits == 64);
  if (!bitsOk) {
    error = std::to_string(f.bits) + "-bit " + (f.tag == 1 ? "PCM" : "float") + " samples are not supported";
    return std::nullopt;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = std::to_string(f.channels) + " channels (only mono and stereo are supported)";
    return std::nullopt;
  }
  if (f.rate < 4000 || f.rate > 192000) {
    error = "sample rate " + std::to_string(f.rate) + " Hz is out of range";
    return std::nullopt;
  }
  if (!haveData) {
    error = "no data chunk";
    return std::nullopt;
  }
  const size_t frameBytes = size_t(f.bits / 8) * size_t(f.channels);
  if (data.size() % frameBytes != 0) {
    error = "data chunk does not hold whole sample frames";
    return std::nullopt;
  }
  std::vector<float> samples(data.size() / (frameBytes / size_t(f.channels)));
  const size_t sampleBytes = size_t(f.bits / 8);
  for (size_t i = 0; i < samples.size(); ++i) {
    const uint8_t* p = data.data() + i * sampleBytes;
    float v = sampleAt(p, f);
    if (!std::isfinite(v)) v = 0;  // a NaN would poison the whole mix
    samples[i] = std::clamp(v, -1.0f, 1.0f);
  }
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = f.channels;
  clip.samples = samples.empty() ? samples : resample(samples, f.channels, f.rate);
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
    error = path.string() + ": file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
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
