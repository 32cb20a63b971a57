/*
 * Checks the clips found in the standard library once the game's art is registered. One test looks
 * up each listed name, which makes its samples, then bounds their length, peak and overall
 * loudness. The other runs the game's recipes directly and compares the result with what each
 * declares.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_library.h"
#include "game/art/game_clips.h"
#include "game/art/register.h"

namespace mh::test {
namespace {

TEST(GameClips, EveryNamedClipIsThereAudibleAndInRange) {
  // Registering comes first because a library handed out earlier does not gain clips added later.
  art::registerGameArt();
  auto library = ClipLibrary::standard();
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"music", 10, 40},    {"bite", 0.1, 1},      {"swipe", 0.1, 1}, {"hit", 0.1, 1},
                        {"howl", 1, 4},       {"roar", 0.5, 3},      {"hurt", 0.1, 1},  {"jump", 0.1, 1},
                        {"click", 0.01, 0.2}, {"tick", 0.01, 0.2},   {"coin", 0.1, 1},  {"success", 0.5, 3},
                        {"fail", 0.5, 3},     {"snowMusic", 10, 40}, {"wind", 4, 12},   {"growl", 0.5, 2},
                        {"snarl", 0.2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipPtr clip = library->find(c.name);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->seconds(), c.minSeconds);
    EXPECT_LE(clip->seconds(), c.maxSeconds);
    float peak = 0;
    double energy = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
      // Squares are summed in double so that many tiny terms are not lost. With 40000 samples, a
      // single 1.0 among zeros gives a root mean square of 0.005, which fails below although its
      // peak passes.
      energy += double(s) * s;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(std::sqrt(energy / double(clip->samples.size())), 0.01);  // not a lone click in silence
  }
}

// Voices are timed by a recipe's declared length, so it must be the length the recipe makes.
TEST(GameClips, DeclaredLengthsAreTheLengthsMade) {
  for (const ClipRecipe& r : art::gameClipRecipes()) {
    SCOPED_TRACE(r.name);
    const AudioClip made = r.make();
    EXPECT_EQ(made.frames(), r.frames);
    EXPECT_EQ(made.channels, r.channels);
  }
}

}  // namespace
}  // namespace mh::test
