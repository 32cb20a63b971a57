#pragma once
// A PNG file's chunks walked before a decoder sees them. The picture decoders (the renderer's
// textures, the network's downloaded pictures) share this one check, for faults fuzzing found:
//  - a chunk whose length runs past the end of the file makes the decoder allocate that length
//    first (2 GB from a 78-byte file), and a file cut off inside a chunk's header kept it busy for
//    seconds: a file that ends before its IEND chunk is refused, as truncated;
//  - a zero-length IDAT chunk that comes first is copied into a buffer not made yet (memcpy to a
//    null pointer): such chunks carry no data, so `out` gets the file without them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mh {

// Whether the bytes start with the PNG signature.
bool isPng(const uint8_t* bytes, size_t size);

// For a PNG: the reason the file is refused, or nothing; `cleaned` tells whether the decoder is to
// read `out` instead of the file.
std::optional<std::string> checkPngChunks(const uint8_t* bytes, size_t size, std::vector<uint8_t>& out, bool& cleaned);

}  // namespace mh
