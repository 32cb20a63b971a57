/*
 * Moves RGBA pictures between memory and PNG files through the stb codecs. Reading loads the whole
 * file and hands it to decodePng, which vets the chunks, then the claimed dimensions, and only
 * then decodes the pixels. Failures come back as false or an empty optional, with the reason in
 * `error` when the caller passed one.
 */
#include "engine/render/png.h"

// Private copies of the codecs, so another module may carry its own without a clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/png_chunks.h"

namespace mh {

bool writePng(const std::string& path, const RgbaImage& image, std::string* error) {
  // stb is given no buffer length and reads height rows of width * 4 bytes, so the vector must
  // match exactly: 2x2 needs 16 bytes. Widening before multiplying keeps the product from
  // overflowing int.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
    if (error) *error = "image has no pixels or the wrong number of them";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

std::optional<RgbaImage> readPng(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  // A failed open sets failbit without eofbit and ends here; an empty file opens normally and goes
  // on to decodePng with zero bytes.
  if (!in && !in.eof()) {
    if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return decodePng(bytes.data(), bytes.size(), path, error);
}

std::optional<RgbaImage> decodePng(const uint8_t* bytes, size_t size, const std::string& name, std::string* error) {
  std::vector<uint8_t> without;
  bool cleaned = false;
  // Not a PNG: the decoder says what it is not.
  if (auto why = isPng(bytes, size) ? checkPngChunks(bytes, size, without, cleaned) : std::nullopt) {
    if (error) *error = "cannot read " + name + ": " + *why;
    return std::nullopt;
  }
  // Starts over on the bytes in `without`, which must outlive the inner call and does, as it
  // belongs to this frame. The recursion ends at the first pass that leaves `cleaned` false.
  if (cleaned) return decodePng(without.data(), without.size(), name, error);
  auto fail = [&](const std::string& why) -> std::optional<RgbaImage> {
    if (error) *error = "cannot read " + name + ": " + why;
    return std::nullopt;
  };
  // stb takes the length as an int, so a larger size would be changed by the casts below.
  if (size > size_t(std::numeric_limits<int>::max())) return fail("too large");
  int w = 0, h = 0, channels = 0;
  // The header first: the size it claims is checked before anything that large is allocated.
  if (!stbi_info_from_memory(bytes, int(size), &w, &h, &channels)) return fail(stbi_failure_reason());
  // With both sides at the limit of 8192, the decoded pixels take 8192 * 8192 * 4 bytes, or 256
  // MiB.
  if (w > kMaxImageSide || h > kMaxImageSide)
    return fail(std::to_string(w) + "x" + std::to_string(h) + " pixels, more than " + std::to_string(kMaxImageSide) +
                " on a side");
  // The final 4 forces RGBA output whatever the file holds; `channels` still reports the file's
  // own count, so the copy below must use 4.
  unsigned char* data = stbi_load_from_memory(bytes, int(size), &w, &h, &channels, 4);
  if (!data) return fail(stbi_failure_reason());
  RgbaImage image{w, h, std::vector<uint8_t>(data, data + size_t(w) * size_t(h) * 4)};
  stbi_image_free(data);
  return image;
}

}  // namespace mh
