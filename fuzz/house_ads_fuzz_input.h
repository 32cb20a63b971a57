#pragma once
// Fuzz inputs for what the game reads off the network: the house-ad list and downloaded pictures.
// Each run checks the reader's promises and says which one broke (empty when all held):
// - list: an unusable text gives an empty list and a reason; a usable one writes back to a text
//   that reads into the same entries;
// - picture: a decoded picture is within the size cap and holds exactly width x height x 4 bytes;
//   a refused one says why.
#include <cstddef>
#include <cstdint>
#include <string>

namespace mh::fuzz {

struct NetFuzzResult {
  bool accepted = false;
  std::string broken;
};

NetFuzzResult runHouseListInput(const uint8_t* data, size_t size);
NetFuzzResult runPictureInput(const uint8_t* data, size_t size);

}  // namespace mh::fuzz
