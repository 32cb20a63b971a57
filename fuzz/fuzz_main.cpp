// The libFuzzer entry point of one target; MH_FUZZ_INPUT names its function in fuzz_inputs.h.
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (mh::Log::toStderr(false), true);
  (void)quiet;
  const std::string broken = mh::fuzz::MH_FUZZ_INPUT(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "promise broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
