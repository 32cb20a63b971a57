// Every fuzz target's seed corpus (and every input a fuzzer ever crashed on, kept there as a
// regression input) through the same reader and promises, in the ordinary build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "fuzz/fuzz_inputs.h"

namespace mh::fuzz {
namespace {

using Input = std::string (*)(const uint8_t*, size_t);

void replayCorpus(const char* target, Input input) {
  LogCapture quiet;
  const std::filesystem::path dir = std::filesystem::path(MH_FUZZ_CORPUS) / target;
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(input(reinterpret_cast<const uint8_t*>(data.data()), data.size()), "") << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << dir;
}

TEST(FuzzCorpus, GameScene) { replayCorpus("game_scene", gameSceneInput); }
TEST(FuzzCorpus, Script) { replayCorpus("script", scriptInput); }
TEST(FuzzCorpus, Replay) { replayCorpus("replay", replayInput); }
TEST(FuzzCorpus, Png) { replayCorpus("png", pngInput); }
TEST(FuzzCorpus, PrefsValue) { replayCorpus("prefs_value", prefsValueInput); }

}  // namespace
}  // namespace mh::fuzz
