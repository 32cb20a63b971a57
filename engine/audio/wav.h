#pragma once
// Reading WAV files: RIFF/WAVE with PCM samples of 8, 16, 24 or 32 bits, or 32/64-bit floats, in
// one or two channels at any common rate. The result is resampled to the mixing rate. A file that
// is not such a WAV gives no clip and an error that says what is wrong with it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/clip.h"

namespace mh {

std::optional<AudioClip> decodeWav(std::span<const uint8_t> bytes, std::string name, std::string& error);
// Reads `path`; the clip is named after the file's stem ("bite.wav" → "bite").
std::optional<AudioClip> loadWav(const std::filesystem::path& path, std::string& error);

}  // namespace mh
