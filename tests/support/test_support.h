#pragma once
// Small helpers shared by the test suites.
#include <filesystem>
#include <string>

#include "engine/core/world.h"

namespace mh::test {

// A fresh, empty directory under the system's temporary directory, removed when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Steps the world `frames` times at `dt`.
void stepFrames(World& world, int frames, float dt = 1.0f / 60.0f);
// Steps at `dt` until `seconds` of unscaled time have passed.
void stepSeconds(World& world, float seconds, float dt = 1.0f / 60.0f);

// The repository's source directory and the content directory in it.
std::filesystem::path sourceDir();
std::filesystem::path contentDir();

}  // namespace mh::test
