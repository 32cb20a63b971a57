#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/scene_fuzz_input.h"

namespace mh {
namespace {

// The fuzz target's seed corpus, through the same entry point, so every build checks it.
TEST(SceneFuzzCorpus, EverySeedKeepsTheLoadersPromises) {
  int seeds = 0, loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MH_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string data = text.str();
    const fuzz::SceneFuzzResult r = fuzz::runSceneFuzzInput(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    EXPECT_EQ(r.broken, "") << entry.path().filename();
    ++seeds;
    loaded += r.loaded;
  }
  // The corpus holds loadable scenes and broken ones; both paths must have run.
  EXPECT_GT(loaded, 0);
  EXPECT_LT(loaded, seeds);
}

}  // namespace
}  // namespace mh
