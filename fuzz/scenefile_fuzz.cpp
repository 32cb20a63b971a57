// libFuzzer target over the scene loader (built by the fuzz preset).
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/scene_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (mh::Log::toStderr(false), true);
  (void)quiet;
  const mh::fuzz::SceneFuzzResult r = mh::fuzz::runSceneFuzzInput(data, size);
  if (!r.broken.empty()) {
    std::fprintf(stderr, "scene loader promise broken: %s\n", r.broken.c_str());
    std::abort();
  }
  return 0;
}
