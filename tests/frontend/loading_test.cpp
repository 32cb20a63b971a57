/*
 * Runs the loading scene, and the scene preparation beneath it, against small JSON scenes written
 * to a temporary directory. The fixture registers the types, writes the files and points its World
 * at them. Two tests then store a target under "SceneNameC", load "Loading" and step frames: one
 * follows the bar until the map takes over, the other follows failures back to the main menu. The
 * remaining test drives ScenePreparation by hand, with no loading scene involved.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/scenefile/scene_files.h"
#include "engine/scenefile/scene_preparation.h"
#include "engine/ui/image.h"
#include "game/frontend/loading.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

void write(const std::filesystem::path& file, const std::string& text) {
  // An ofstream does not create directories, so they must exist first. The stream below is a
  // temporary, so the text is flushed and the file closed when the statement ends.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A content directory with a small map: two templates (one naming a third) and pictures.
class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerAllTypes();
    write(dir / "templates/rock.json",
          R"({"name": "Rock", "components": [{"type": "Image", "fields": {"sprite": "Bark"}}]})");
    write(dir / "templates/herd.json",
          R"({"name": "Herd", "children": [{"name": "Lead", "template": "templates/rock.json"}]})");
    write(dir / "templates/tree.json", R"({"name": "Tree"})");
    write(dir / "scenes/Map.json", R"({"objects": [
      {"name": "Herd", "template": "templates/herd.json"},
      {"name": "Tree", "template": "templates/tree.json"},
      {"name": "Sign", "components": [{"type": "Image", "fields": {"sprite": "Sign"}}]},
      {"name": "Again", "components": [{"type": "Image", "fields": {"sprite": "Sign"}}]}
    ]})");
    write(dir / "scenes/Broken.json", R"({"objects": [{"name": "Bad", "template": "templates/missing.json"}]})");
    write(dir / "scenes/MainMenu.json", R"({"objects": [{"name": "Menu"}]})");
    // Message starts inactive, so a test that finds it active knows the loader switched it on.
    write(dir / "scenes/Loading.json", R"({"objects": [
      {"name": "Bar", "components": [{"type": "Image", "fields": {"fill": 0}}]},
      {"name": "Message", "active": false, "components": [{"type": "Text"}]},
      {"name": "Loader", "components": [{"type": "Loading", "fields": {"progressBar": "Bar", "messageLabel": "Message"}}]}
    ]})");
    useContentDirectory(world, dir.path());
  }
  // Dereferences the lookup unchecked, so call it only while the loading scene is the current one.
  float bar() { return world.findPath("Bar")->get<Image>()->fill; }

  // Declared before the world, so it is destroyed after it and the directory outlives its reader.
  TempDir dir;
  World world;
};

TEST_F(LoadingTest, TheBarFollowsThePiecesOfWorkAndTheMapLoadsFromThem) {
  std::vector<std::string> prepared;
  // Records the names instead of loading pictures. Having a texture preparer is also what turns
  // the pictures into pieces of work; the next test sets none and gets four steps, not six.
  world.system<AssetPreparers>().set(AssetKind::Texture, [&](std::string_view name) { prepared.emplace_back(name); });
  world.system<Prefs>().setString("SceneNameC", "Map");
  ASSERT_TRUE(world.loadSceneNow("Loading"));
  std::vector<float> seen;
  // The limit of 20 frames ends the test if the loading never finishes.
  for (int frame = 0; frame < 20 && world.sceneName() == "Loading"; ++frame) {
    stepFrames(world, 1);
    if (world.sceneName() == "Loading") seen.push_back(bar());
    if (seen.size() == 4) std::filesystem::remove(dir / "scenes/Map.json");  // read long ago
  }
  EXPECT_EQ(world.sceneName(), "Map");
  ASSERT_TRUE(world.findPath("Herd/Lead"));
  // File, two templates, the objects, two pictures: six pieces, one a frame, then the load.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_FLOAT_EQ(seen.front(), 0.25f * 0.5f);  // the file: one of four reading pieces
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  // "Bark" is reached through Map, herd.json and rock.json, so nested templates count. "Sign" is
  // named by two objects but prepared once.
  EXPECT_EQ(prepared, (std::vector<std::string>{"Bark", "Sign"}));
}

TEST_F(LoadingTest, WithoutAssetWorkReadingFillsTheWholeBar) {
  ScenePreparation p(world, "Map");
  std::vector<float> progress{p.progress()};
  while (p.step()) progress.push_back(p.progress());
  // The fourth step does the last piece and returns false, so the loop records 0.25, 0.5 and 0.75
  // after the starting 0, and the final 1 has to be added here.
  progress.push_back(p.progress());
  EXPECT_TRUE(p.finished());
  EXPECT_EQ(progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(p.stepsDone(), 4u);
}

TEST_F(LoadingTest, NoStoredSceneOrOneThatCannotBePreparedGoesToTheMainMenuWithOneLogLine) {
  struct Case {
    const char* stored;
    const char* logged;
  };
  for (const Case& c :
       {Case{"", "no scene is stored under \"SceneNameC\""},
        Case{"Nowhere", "cannot prepare scene \"Nowhere\": scenes/Nowhere.json: no such file"},
        Case{"Broken", "templates/missing.json"}, Case{"../../etc/passwd", "cannot prepare scene \"../../etc/passwd\""},
        Case{"Loading", "names the loading scene itself"}}) {
    // A new capture for each case, so the count of one line below covers this case alone.
    LogCapture log;
    world.system<Prefs>().setString("SceneNameC", c.stored);
    ASSERT_TRUE(world.loadSceneNow("Loading"));
    // Four frames are enough for the listed cases to fail, and few enough that the message is
    // still showing. The full message time then has to pass before the menu appears.
    stepFrames(world, 4);
    ASSERT_EQ(world.sceneName(), "Loading");
    EXPECT_TRUE(world.findPath("Message")->activeSelf());  // the player is told, for a moment
    stepSeconds(world, game::Loading::kMessageSeconds);
    EXPECT_EQ(world.sceneName(), "MainMenu") << c.stored;
    ASSERT_EQ(log.lines().size(), 1u) << c.stored;
    EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("going to the main menu"), std::string::npos);
  }
}

}  // namespace
}  // namespace mh::test
