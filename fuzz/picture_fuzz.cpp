// libFuzzer target over picture decoding (built by the fuzz preset).
#include <cstdio>
#include <cstdlib>

#include "fuzz/house_ads_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const mh::fuzz::NetFuzzResult r = mh::fuzz::runPictureInput(data, size);
  if (!r.broken.empty()) {
    std::fprintf(stderr, "picture decoding promise broken: %s\n", r.broken.c_str());
    std::abort();
  }
  return 0;
}
