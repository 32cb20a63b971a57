#include "engine/net/picture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

// A private copy of the decoder (the renderer carries its own for screenshots).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/core/png_chunks.h"

namespace mh {
namespace {

// A PNG's size straight from its header chunk: the decoder refuses to report sizes it would not
// decode, which would hide why a picture was refused.
bool pngHeaderSize(std::string_view bytes, int& w, int& h) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return false;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const uint32_t width = be32(16), height = be32(20);
  w = width > uint32_t(INT_MAX) ? INT_MAX : int(width);
  h = height > uint32_t(INT_MAX) ? INT_MAX : int(height);
  return true;
}

// Why a JPEG's Huffman tables cannot be decoded safely: a table may hold at most 256 codes, and the
// decoder writes past its tables when the 16 counts add up to more (a 36-byte download did it).
// The marker segments are walked from the first byte (the decoder takes fill bytes before the
// start-of-image marker too) to the end of the file; the scans' data between them is skipped.
// Anything else wrong is left to the decoder, which refuses it.
std::optional<std::string> jpegTableFault(std::string_view bytes) {
  auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  size_t pos = 0;
  while (pos + 4 <= bytes.size()) {
    if (at(pos) != 0xFF) {  // a scan's data: on to the next marker (0xFF00 is a data byte, 0xFFD0-D7 restarts)
      ++pos;
      continue;
    }
    const unsigned char marker = at(pos + 1);
    if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
      ++pos;
      continue;
    }
    if (marker == 0xD9) return std::nullopt;  // end of image
    const size_t length = size_t(at(pos + 2)) << 8 | at(pos + 3);
    const size_t end = pos + 2 + length;
    if (length < 2) return std::nullopt;  // the decoder refuses it
    if (marker == 0xC4) {
      // A segment cut off by the end of the file is read on as zeros by the decoder: so here too.
      auto byte = [&](size_t i) -> size_t { return i < bytes.size() ? at(i) : 0; };
      for (size_t table = pos + 4; table < std::min(end, bytes.size());) {
        size_t codes = 0;
        for (size_t i = 1; i <= 16; ++i) codes += byte(table + i);
        if (codes > 256) return "a Huffman table of " + std::to_string(codes) + " codes, more than 256";
        table += 17 + codes;
      }
    }
    if (end > bytes.size()) return std::nullopt;  // cut off: the decoder says so
    pos = end;
  }
  return std::nullopt;
}

// Every check before the decoding; the cleaned copy of a PNG (see png_chunks.h) lands in `cleaned`.
std::optional<PictureSize> check(std::string_view bytes, int maxSide, std::vector<uint8_t>& cleaned,
                                 std::string& error) {
  if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
    error = bytes.empty() ? "picture is empty" : "picture is too large";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const bool png = isPng(data, bytes.size());
  if (!png) {
    if (auto why = jpegTableFault(bytes)) {
      error = "picture does not decode: " + *why;
      return std::nullopt;
    }
  }
  int w = 0, h = 0, channels = 0;
  if (!pngHeaderSize(bytes, w, h) && !stbi_info_from_memory(data, int(bytes.size()), &w, &h, &channels)) {
    error = std::string("picture does not decode: ") + stbi_failure_reason();
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    error = "picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
            std::to_string(maxSide) + " a side";
    return std::nullopt;
  }
  bool wasCleaned = false;
  if (auto why = png ? checkPngChunks(data, bytes.size(), cleaned, wasCleaned) : std::nullopt) {
    error = "picture does not decode: " + *why;
    return std::nullopt;
  }
  if (!wasCleaned) cleaned.clear();
  return PictureSize{w, h};
}

}  // namespace

std::optional<PictureSize> checkPicture(std::string_view bytes, int maxSide, std::string& error) {
  std::vector<uint8_t> cleaned;
  return check(bytes, maxSide, cleaned, error);
}

std::optional<Picture> decodePicture(std::string_view bytes, int maxSide, std::string& error) {
  std::vector<uint8_t> cleaned;
  if (!check(bytes, maxSide, cleaned, error)) return std::nullopt;
  const auto* data = cleaned.empty() ? reinterpret_cast<const stbi_uc*>(bytes.data()) : cleaned.data();
  const int length = cleaned.empty() ? int(bytes.size()) : int(cleaned.size());
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    error = std::string("picture does not decode: ") + stbi_failure_reason();
    return std::nullopt;
  }
  Picture picture{w, h, std::vector<uint8_t>(pixels, pixels + size_t(w) * size_t(h) * 4)};
  stbi_image_free(pixels);
  return picture;
}

}  // namespace mh
