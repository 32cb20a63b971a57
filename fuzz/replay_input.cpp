#include <sstream>

#include "fuzz/fuzz_inputs.h"
#include "tools/script/replay_file.h"

namespace mh::fuzz {

// A replay that reads has its entries in frame order, none past its end; one that does not says
// where and why.
std::string replayInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto replay = script::readReplay(in, "fuzz.replay", error);
  if (!replay) return error.starts_with("fuzz.replay") ? "" : "a refused replay does not name its file: " + error;
  int64_t last = -1;
  for (const auto& e : replay->entries) {
    if (e.frame <= last) return "entries out of frame order";
    last = e.frame;
  }
  if (replay->frames && last > *replay->frames) return "an entry past the end";
  if (!(replay->header.dt > 0)) return "a replay with no positive frame time";
  return {};
}

}  // namespace mh::fuzz
