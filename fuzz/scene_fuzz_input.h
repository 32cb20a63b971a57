#pragma once
// One fuzz input run through the scene loader, with the loader's promises checked: a failed load
// says why and leaves nothing behind; a scene that loads saves to a file that loads again into
// the same scene.
#include <cstddef>
#include <cstdint>
#include <string>

namespace mh::fuzz {

struct SceneFuzzResult {
  bool loaded = false;
  std::string error;   // why the input did not load
  std::string broken;  // which promise was broken; empty when all held
};

SceneFuzzResult runSceneFuzzInput(const uint8_t* data, size_t size);

}  // namespace mh::fuzz
