/*
 * Draws many numbers from generators with fixed seeds, so a run gives the same result each time,
 * and checks their bounds, their spread and that equal seeds agree.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace mh::test {
namespace {

TEST(Random, IntegersExcludeMaxAndCoverEveryValue) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.range(0, 7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(r.range(5, 5), 5);  // empty range gives min
  EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(Random, FloatsIncludeBothEnds) {
  Random r(3);
  // Each starts at the opposite end, so the draws have to pull it across.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
  EXPECT_FLOAT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // One mismatch is enough, since different seeds may still agree on single draws.
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace mh::test
