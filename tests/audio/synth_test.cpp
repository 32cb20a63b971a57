/*
 * Checks envelope levels and sweep frequencies at chosen times, including times outside the sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth.h"

namespace mh::test {
namespace {

TEST(Synth, EnvelopeAndSweepShapes) {
  const synth::Envelope e{0.1f, 0.1f, 0.5f, 0.2f, 0.1f};
  // The envelope rises to 1 by 0.1 s, falls to 0.5 by 0.2, holds until 0.4 and is silent from 0.5.
  const std::pair<float, float> points[] = {{-1, 0},      {0.05f, 0.5f},  {0.1f, 1}, {0.15f, 0.75f},
                                            {0.3f, 0.5f}, {0.45f, 0.25f}, {0.5f, 0}, {2, 0}};
  for (auto [t, level] : points) EXPECT_NEAR(e.at(t), level, 1e-5) << t;

  const synth::Sweep s{100, 400, 2};
  EXPECT_FLOAT_EQ(s.at(0), 100);
  EXPECT_NEAR(s.at(1), 200, 1e-3);  // exponential: halfway in time is an octave, not 250 Hz
  EXPECT_FLOAT_EQ(s.at(5), 400);
}

}  // namespace
}  // namespace mh::test
