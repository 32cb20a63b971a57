/*
 * Checks the standard clips by measuring their samples, and the synth's envelope and sweep by
 * evaluating them at chosen times. The shape test needs no library or audio output, since both
 * shapes are plain functions of time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_library.h"
#include "engine/audio/synth.h"

namespace mh::test {
namespace {

TEST(StandardClips, EveryNamedClipIsThereAudibleAndInRange) {
  auto library = ClipLibrary::standard();
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"music", 10, 40},    {"bite", 0.1, 1},   {"swipe", 0.1, 1},  {"hit", 0.1, 1},
                        {"howl", 1, 4},       {"roar", 0.5, 3},   {"hurt", 0.1, 1},   {"jump", 0.1, 1},
                        {"click", 0.01, 0.2}, {"tick", 0.01, 0.2}, {"coin", 0.1, 1},  {"success", 0.5, 3},
                        {"fail", 0.5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipPtr clip = library->find(c.name);
    // A missing clip ends the whole test here, because the lines below dereference it.
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->seconds(), c.minSeconds);
    EXPECT_LE(clip->seconds(), c.maxSeconds);
    float peak = 0;
    double energy = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(std::sqrt(energy / double(clip->samples.size())), 0.01);  // not a lone click in silence
  }
}

TEST(Synth, EnvelopeAndSweepShapes) {
  // Rises to 1 by 0.1 s, falls to 0.5 by 0.2 s, holds until 0.4 s and reaches 0 at 0.5 s. So 0.15
  // s is halfway down to the held level, 0.75, and 0.45 s is halfway through the release, 0.25.
  const synth::Envelope e{0.1f, 0.1f, 0.5f, 0.2f, 0.1f};
  const std::pair<float, float> points[] = {{-1, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.3f, 0.5f},
                                            {0.45f, 0.25f}, {0.5f, 0}, {2, 0}};
  for (auto [t, level] : points) EXPECT_NEAR(e.at(t), level, 1e-5) << t;

  const synth::Sweep s{100, 400, 2};
  EXPECT_FLOAT_EQ(s.at(0), 100);
  EXPECT_NEAR(s.at(1), 200, 1e-3);  // exponential: halfway in time is an octave, not 250 Hz
  // Past its 2 seconds the sweep holds its end frequency instead of climbing on.
  EXPECT_FLOAT_EQ(s.at(5), 400);
}

}  // namespace
}  // namespace mh::test
