/*
 * Checks scenes assembled in code through SceneBuilder. Calls on the builder only describe
 * objects; finish() resolves the references and wakes the components, or reports a fault and
 * leaves the world empty. Probe::created counts the probes that woke, which shows when that
 * happens.
 */
#include <gtest/gtest.h>

#include "engine/scenefile/scene_builder.h"
#include "tests/scenefile/sample_types.h"

namespace mh::sample {
namespace {

TEST(SceneBuilder, BuildsNestedObjectsAndResolvesPathsWhenFinished) {
  registerSampleTypes();
  Probe::created = 0;
  World world;
  SceneBuilder b(world);
  b.object("HUD/EnemyBar").tag("Enemy").add<Label>().text = "bar";
  // Naming a path again continues the same object, so EnemyBar ends up with both a Label and a
  // Probe.
  b.object("HUD/EnemyBar").add<Probe>();
  // Named before it exists: references are resolved at finish().
  b.object("Lion").at({1, 0, 2}).add("Everything",
                                     R"({"target": "HUD/EnemyBar", "label": "HUD/EnemyBar", "side": "Enemy",
                                                       "onClick": [{"target": "HUD/EnemyBar", "call": "Label.Clear"}]})");
  b.object("Cave").active(false);
  EXPECT_EQ(Probe::created, 0);
  std::string error;
  ASSERT_TRUE(b.finish(&error)) << error;
  EXPECT_EQ(Probe::created, 1);

  SceneObject* bar = world.findPath("HUD/EnemyBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->tag, "Enemy");
  // HUD was never described by itself; it exists because it is the first part of "HUD/EnemyBar".
  EXPECT_EQ(bar->parent(), world.findPath("HUD"));
  auto* e = world.findPath("Lion")->get<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->target.get(), bar);
  EXPECT_EQ(e->label.get(), bar->get<Label>());
  EXPECT_EQ(e->side, Side::Enemy);
  EXPECT_EQ(world.findPath("Lion")->transform().position(), Vec3(1, 0, 2));
  EXPECT_FALSE(world.findPath("Cave")->activeSelf());
  // Runs the Label.Clear binding given as JSON, which turns "bar" into an empty text.
  invoke(e->onClick);
  EXPECT_EQ(bar->get<Label>()->text, "");
}

TEST(SceneBuilder, AFaultLeavesNothingBehind) {
  registerSampleTypes();
  struct Case {
    const char* type;
    const char* fields;
    const char* message;
  } cases[] = {
      {"Nope", "{}", "(built in code): A: unknown component type \"Nope\""},
      {"Label", R"({"txt": 1})", "(built in code): A: Label.txt: no such field"},
      {"Everything", R"({"target": "Nowhere"})", "(built in code): A: Everything.target: no object at \"Nowhere\""},
      {"Label", "{\"text\": ", "(built in code): A: Label: bad JSON at line 1, column 10"},
  };
  // Every case puts a valid Probe on A before the fault, so a builder that woke objects early
  // would raise the count. In the JSON case the text is 9 characters long, so column 10 is just
  // past its end.
  for (const Case& c : cases) {
    Probe::created = 0;
    World world;
    SceneBuilder b(world);
    b.object("A").add<Probe>();
    b.object("A").add(c.type, c.fields);
    std::string error;
    EXPECT_FALSE(b.finish(&error));
    EXPECT_NE(error.find(c.message), std::string::npos) << "got \"" << error << "\"";
    EXPECT_TRUE(world.objects().empty());
    EXPECT_EQ(Probe::created, 0);
  }
}

}  // namespace
}  // namespace mh::sample
