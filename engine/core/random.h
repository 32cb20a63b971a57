#pragma once
// Seedable random numbers with the game's conventions: integers from [min, max) (max excluded),
// floats from [min, max] (both included). The generator and the mapping to ranges are our own, so
// a seed gives the same sequence with every compiler and standard library.
#include <cstdint>

namespace mh {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // Uniform integer in [min, max); returns min when max <= min.
  int range(int min, int max);
  // Uniform float in [min, max].
  float range(float min, float max);
  // Uniform float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

  uint64_t next();

 private:
  uint64_t s_[4];
};

}  // namespace mh
