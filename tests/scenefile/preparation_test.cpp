#include <gtest/gtest.h>

#include "engine/scenefile/scene_files.h"
#include "engine/scenefile/scene_preparation.h"
#include "tests/scenefile/sample_types.h"

namespace mh::sample {
namespace {

const std::filesystem::path kContent = std::filesystem::path(MH_FIXTURES) / "content";

TEST(ScenePreparation, ReadsTheFileThenEachTemplateThenTheObjectsAndTheLoadBuildsFromThem) {
  registerSampleTypes();
  World prepared, direct;
  useContentDirectory(prepared, kContent);
  useContentDirectory(direct, kContent);
  ScenePreparation p(prepared, "Meadow");
  std::vector<float> progress{p.progress()};
  while (p.step()) progress.push_back(p.progress());
  progress.push_back(p.progress());
  ASSERT_TRUE(p.finished()) << p.error();
  // The file, its three templates (herd.json brings the deer it names with it), the objects.
  EXPECT_EQ(p.stepsDone(), 5u);
  EXPECT_EQ(progress, (std::vector<float>{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}));
  ASSERT_TRUE(prepared.loadSceneNow("Meadow"));
  ASSERT_TRUE(direct.loadSceneNow("Meadow"));
  EXPECT_EQ(prepared.objects().size(), direct.objects().size());
  EXPECT_TRUE(prepared.findPath("Level1/Herd/Leader/Body"));
  // The prepared work is used once: the next load of the scene reads its file again.
  ASSERT_TRUE(prepared.loadSceneNow("Meadow"));
  EXPECT_EQ(prepared.objects().size(), direct.objects().size());
}

TEST(ScenePreparation, AFailureNamesTheFileAndStops) {
  World world;
  useContentDirectory(world, kContent);
  ScenePreparation p(world, "Nowhere");
  EXPECT_FALSE(p.step());
  EXPECT_TRUE(p.failed());
  EXPECT_NE(p.error().find("scenes/Nowhere.json: no such file"), std::string::npos) << p.error();
  EXPECT_FALSE(p.step());
  EXPECT_LT(p.progress(), 1.0f);

  World bare;  // no content directory at all
  ScenePreparation none(bare, "Meadow");
  EXPECT_FALSE(none.step());
  EXPECT_NE(none.error().find("no content directory"), std::string::npos);
}

}  // namespace
}  // namespace mh::sample
