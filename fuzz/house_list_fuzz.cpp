// libFuzzer target over the house-ad list reader (built by the fuzz preset).
#include <cstdio>
#include <cstdlib>

#include "fuzz/house_ads_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const mh::fuzz::NetFuzzResult r = mh::fuzz::runHouseListInput(data, size);
  if (!r.broken.empty()) {
    std::fprintf(stderr, "house-ad list promise broken: %s\n", r.broken.c_str());
    std::abort();
  }
  return 0;
}
