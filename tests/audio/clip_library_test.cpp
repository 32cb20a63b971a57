#include <gtest/gtest.h>

#include "engine/audio/clip_library.h"

namespace mh::test {
namespace {

AudioClip clipOf(const std::string& name, size_t frames) {
  AudioClip c;
  c.name = name;
  c.samples.assign(frames, 0.25f);
  return c;
}

// Makers registered after the library was first used still reach it, each runs once, and a library
// handed out earlier keeps exactly what it had.
TEST(StandardClipLibrary, GrowsByLateMakersWithoutChangingLibrariesInUse) {
  static int runs = 0;
  ClipLibrary::addStandardClips([] {
    ++runs;
    return std::vector<AudioClip>{clipOf("test early", 10), clipOf("test shared", 10)};
  });
  auto before = ClipLibrary::standard();
  ASSERT_TRUE(before->contains("test early"));
  ClipLibrary::addStandardClips([] {
    return std::vector<AudioClip>{clipOf("test late", 5), clipOf("test shared", 7)};
  });
  auto after = ClipLibrary::standard();
  EXPECT_TRUE(after->contains("test early"));
  EXPECT_TRUE(after->contains("test late"));
  EXPECT_EQ(after->find("test shared")->frames(), 7u);  // the later maker's clip wins
  EXPECT_FALSE(before->contains("test late"));
  EXPECT_EQ(before->find("test shared")->frames(), 10u);
  EXPECT_EQ(ClipLibrary::standard(), after);  // nothing new: the same library
  EXPECT_EQ(runs, 1);
}

// A recipe is not run to learn its length, nor when the library is copied or a voice on the null
// back end plays it; asking for the samples runs it once, whoever asks.
TEST(StandardClipLibrary, RecipesAreMadeOnlyWhenTheirSamplesAreWanted) {
  static int runs = 0;
  ClipLibrary::addStandardRecipes({{"test recipe", 30, 1, [] {
                                      ++runs;
                                      return clipOf("ignored name", 30);
                                    }}});
  ClipLibrary copy = *ClipLibrary::standard();
  LazyClipPtr entry = copy.entry("test recipe");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->frames(), 30u);
  EXPECT_DOUBLE_EQ(entry->seconds(), 30.0 / kAudioSampleRate);
  EXPECT_FALSE(entry->made());
  EXPECT_EQ(runs, 0);

  ClipPtr made = ClipLibrary::standard()->find("test recipe");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "test recipe");  // the library's name, not the recipe's
  EXPECT_EQ(made->frames(), 30u);
  EXPECT_TRUE(entry->made());  // copies share the one clip
  EXPECT_EQ(copy.find("test recipe"), made);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mh::test
