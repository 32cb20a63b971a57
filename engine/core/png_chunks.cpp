/*
 * Walks a PNG's chunks from the signature to IEND, refuses a file whose chunk lengths do not fit
 * its size, and builds a copy only once an empty IDAT has to be left out.
 */
#include "engine/core/png_chunks.h"

#include <cstring>

namespace mh {

bool isPng(const uint8_t* bytes, size_t size) { return size >= 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0; }

// `size` must be at least 8, as isPng establishes, or `size - at` would wrap around.
std::optional<std::string> checkPngChunks(const uint8_t* bytes, size_t size, std::vector<uint8_t>& out, bool& cleaned) {
  constexpr size_t kSignature = 8;
  auto be32 = [&](size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  cleaned = false;
  bool ended = false;
  for (size_t at = kSignature; !ended;) {
    if (size - at < 12) return std::string("the file ends before its last chunk (IEND)");
    const size_t chunk = 12 + size_t(be32(at));
    const std::string type(reinterpret_cast<const char*>(bytes + at + 4), 4);
    if (chunk > size - at) return "chunk \"" + type + "\" runs past the end of the file";
    const bool empty = chunk == 12 && type == "IDAT";
    // The first empty IDAT copies everything before it: found at offset 33, it makes `out` start
    // as the first 33 bytes. Later chunks are appended unless they are empty IDATs too.
    if (empty && !cleaned) out.assign(bytes, bytes + at);
    if (!empty && cleaned) out.insert(out.end(), bytes + at, bytes + at + chunk);
    cleaned = cleaned || empty;
    at += chunk;
    ended = type == "IEND";
  }
  return std::nullopt;
}

}  // namespace mh
