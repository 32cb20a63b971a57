/*
 * Gives tests scratch directories, world stepping and paths to the sources.
 */
#include "tests/support/test_support.h"

#include <cmath>
#include <random>

namespace mh::test {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("maneholt-test-" + std::to_string(rd()));
    // False means the name is taken, so another is drawn.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void stepFrames(World& world, int frames, float dt) {
  for (int i = 0; i < frames; ++i) world.step(dt);
}

void stepSeconds(World& world, float seconds, float dt) {
  // Rounding keeps float error from losing a frame.
  const int frames = int(std::lround(seconds / dt));
  stepFrames(world, frames, dt);
}

std::filesystem::path sourceDir() {
#ifdef MH_SOURCE_DIR
  return MH_SOURCE_DIR;
#else
  return std::filesystem::current_path();
#endif
}

std::filesystem::path contentDir() { return sourceDir() / "content"; }

}  // namespace mh::test
