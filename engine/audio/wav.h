#pragma once
// Reading WAV files, through SDL: RIFF/WAVE with integer or float PCM, ADPCM, A-law or mu-law
// samples, at any common rate, converted to floats at the mixing rate (more than two channels are
// mixed down to stereo). A file that is not such a WAV gives no clip and an error that says what is
// wrong with it; loadWav's error names the file.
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
