/*
 * Loads the Meadow scene from the fixture content and checks how templates become objects: paths
 * resolve inside each copy, scene values override template values, and a variant changes only what
 * it names. The Meadow fixture loads the scene afresh for each test, and the tests look objects up
 * by path through its two helpers. The last test writes its own template to a temporary directory
 * to show that later copies need no file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/scenefile/scene_files.h"
#include "tests/scenefile/sample_types.h"
#include "tests/support/test_support.h"

namespace mh::sample {
namespace {

const std::filesystem::path kContent = std::filesystem::path(MH_FIXTURES) / "content";

class Meadow : public ::testing::Test {
 protected:
  // Types and content directory come first, because the load needs both. A failed ASSERT here
  // keeps the test body from running on a half-loaded world.
  void SetUp() override {
    registerSampleTypes();
    useContentDirectory(world, kContent);
    std::string error;
    ASSERT_TRUE(world.loadSceneNow("Meadow", &error)) << error;
  }
  // Missing objects fail the test (gtest reports the exception).
  SceneObject& at(std::string_view path) {
    SceneObject* o = world.findPath(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }
  // Throws instead of returning null, so tests can use the result without a check of their own.
  Everything& everything(std::string_view path) {
    Everything* e = at(path).get<Everything>();
    if (!e) throw std::runtime_error(std::string(path) + " has no Everything");
    return *e;
  }
  World world;
};

TEST_F(Meadow, PathsInATemplateNameObjectsOfTheCopy) {
  // The same template paths must land in a different object for each copy: for Level1/Deer2 the
  // target is Level1/Deer2/Body/Head, not the head of another deer.
  for (const char* deer : {"Level1/Deer2", "Level1/Herd/Leader", "Level1/Herd/Runner"}) {
    SCOPED_TRACE(deer);
    Everything& e = everything(deer);
    EXPECT_EQ(e.target.get(), &at(std::string(deer) + "/Body/Head"));
    EXPECT_EQ(e.label.get(), at(std::string(deer) + "/Body").get<Label>());
    ASSERT_EQ(e.waypoints.size(), 2u);
    EXPECT_EQ(e.waypoints[0].get(), &at(deer));  // "." is the copy's root
  }
  // A template holding copies of other templates reaches into them.
  EXPECT_EQ(everything("Level1/Herd").target.get(), &at("Level1/Herd/Runner/Body/Head"));
}

TEST_F(Meadow, PathsInTheSceneReachIntoNestedChildrenAndTemplateCopies) {
  Everything& c = everything("Controller");
  EXPECT_EQ(c.target.get(), &at("Level1/Deer2/Body/Head"));
  EXPECT_EQ(c.label.get(), at("HUD/EnemyBar").get<Label>());
  ASSERT_EQ(c.waypoints.size(), 2u);
  EXPECT_EQ(c.waypoints[0].get(), &at("Level1/Herd/Leader/Body"));
  EXPECT_EQ(c.waypoints[1].get(), &at("Level1/Herd/Runner"));
  ASSERT_EQ(c.onClick.size(), 1u);
  EXPECT_EQ(c.onClick[0].target.get(), &at("HUD/EnemyBar"));
}

TEST_F(Meadow, ACopyKeepsTheTemplateAndTakesTheScenesOverrides) {
  SceneObject& deer1 = at("Level1/Deer1");
  EXPECT_EQ(deer1.tag, "Enemy");
  EXPECT_EQ(deer1.transform().localPosition(), Vec3(5, 0, 0));
  Everything& e = everything("Level1/Deer1");
  EXPECT_EQ(e.count, 3);                             // from the template
  EXPECT_EQ(e.name, "first");                        // set by the scene
  // A path written by the scene starts at the scene's root, while one written in the template
  // starts at the copy.
  EXPECT_EQ(e.target.get(), &at("HUD/EnemyBar"));    // overridden with a scene path
  EXPECT_EQ(deer1.getAll<Everything>().size(), 1u);  // overriding adds no component
  EXPECT_EQ(at("Level1/Deer1/Body").get<Label>()->text, "overridden");
  // Only the label's text was overridden on Body; its position is still there.
  EXPECT_EQ(at("Level1/Deer1/Body").transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(at("Level1/Deer1/Body").children().size(), 1u);  // the override merged into the copy's child
}

TEST_F(Meadow, AVariantOverridesOneFieldAndKeepsTheRest) {
  Everything& base = everything("Level1/Deer1");
  Everything& variant = everything("Level1/Deer2");
  EXPECT_EQ(base.speed, 2.5f);
  EXPECT_EQ(variant.speed, 9.0f);
  // Speed went from 2.5 to 9, while count still matches the 3 that Deer1 gets from its template.
  EXPECT_EQ(variant.count, 3);
  EXPECT_EQ(at("Level1/Deer2").tag, "Enemy");
  EXPECT_EQ(at("Level1/Deer2/Body").get<Label>()->text, "deer body");
  EXPECT_EQ(at("Level1/Herd/Runner").get<Everything>()->speed, 9.0f);
}

TEST_F(Meadow, TemplatesCopiedAtRunTimeAreReadyWhenReturned) {
  SceneObject* parent = &at("Level1");
  parent->setActive(true);
  // The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
  SceneObject* copy = world.instantiate(everything("Level1/Herd").spawn, Vec3(1, 2, 3), Quat(1, 0, 0, 0), parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->name, "Deer");
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
  // Checked with no world step in between, so references must be resolved before instantiate
  // returns.
  EXPECT_EQ(copy->get<Everything>()->target.get(), copy->child("Body/Head"));
  // Each copy resolves to its own objects.
  SceneObject* other = world.instantiate({"templates/deer.json"}, Vec3(0), Quat(1, 0, 0, 0));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->get<Everything>()->target.get(), other->child("Body/Head"));
  // The first ".." cancels "templates" and the second climbs above the content directory, so this
  // path must give no object.
  EXPECT_EQ(world.instantiate({"templates/../../secret.json"}, Vec3(0), Quat(1, 0, 0, 0)), nullptr);
}

TEST(TemplateCache, ACopyAtRunTimeReadsNoFile) {
  registerSampleTypes();
  test::TempDir dir;
  std::filesystem::create_directory(dir / "templates");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is read.
  std::ofstream(dir / "templates/rock.json")
      << R"({"name": "Rock", "components": [{"type": "Label", "fields": {"text": "a"}}]})";
  World world;
  useContentDirectory(world, dir.path());
  SceneObject* first = world.instantiate({"templates/rock.json"}, Vec3(0), Quat(1, 0, 0, 0));
  ASSERT_NE(first, nullptr);
  std::filesystem::remove(dir / "templates/rock.json");
  // With the file gone, this copy can only come from memory. The extra "./" also shows that two
  // spellings of one path must reach the same cached template.
  SceneObject* second = world.instantiate({"templates/./rock.json"}, Vec3(0), Quat(1, 0, 0, 0));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->get<Label>()->text, "a");
}

}  // namespace
}  // namespace mh::sample
