#pragma once
// PNG files for screenshots and the tests that check them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mh {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // row by row from the top
};

// Writes the image; false (with `error`) when the file cannot be written.
bool writePng(const std::string& path, const RgbaImage& image, std::string* error = nullptr);
std::optional<RgbaImage> readPng(const std::string& path, std::string* error = nullptr);

// The widest and tallest image read: as large as a texture may be, and it bounds what a small,
// hostile file can make the reader allocate.
constexpr int kMaxImageSide = 8192;
// The same from bytes in memory; `name` stands for the file in the error.
std::optional<RgbaImage> decodePng(const uint8_t* bytes, size_t size, const std::string& name,
                                   std::string* error = nullptr);

}  // namespace mh
