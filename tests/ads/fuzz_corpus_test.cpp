#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/house_ads_fuzz_input.h"

namespace mh {
namespace {

// The fuzz targets' seed corpora, through the same entry points, so every build checks them.
template <class Run>
void replay(const char* corpus, Run run) {
  int seeds = 0, accepted = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MH_FUZZ_CORPORA) + "/" + corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    const fuzz::NetFuzzResult r = run(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    EXPECT_EQ(r.broken, "") << entry.path().filename();
    ++seeds;
    accepted += r.accepted;
  }
  // Each corpus holds good inputs and bad ones; both paths must have run.
  EXPECT_GT(accepted, 0) << corpus;
  EXPECT_LT(accepted, seeds) << corpus;
}

TEST(NetFuzzCorpus, EverySeedKeepsTheReadersPromises) {
  replay("house_list", fuzz::runHouseListInput);
  replay("picture", fuzz::runPictureInput);
}

}  // namespace
}  // namespace mh
