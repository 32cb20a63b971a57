/*
 * Checks how scene text and scene files are loaded: which faults are refused and how they are
 * worded, what a template may contain, when components wake and in which order they stay. Most
 * tests load a short JSON text into a fresh world and look at the returned flag, the error and the
 * objects. A thread through them is that a load is all or nothing: a fault anywhere leaves no new
 * objects and wakes no component. The later tests go through the world's own scene loading, where
 * a failure must also keep the scene that was there before.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/scene_builder.h"
#include "engine/scenefile/scene_files.h"
#include "tests/scenefile/sample_types.h"

namespace mh::sample {
namespace {

// Templates and scenes that load; template paths in the scene texts are resolved against this
// directory.
const std::filesystem::path kContent = std::filesystem::path(MH_FIXTURES) / "content";
// Faulty templates are kept in a content directory of their own, for the tests that expect them to
// fail.
const std::filesystem::path kBroken = std::filesystem::path(MH_FIXTURES) / "broken";

// A message names its source, then the object's path, then the field. An object without a name of
// its own takes the template's, which is why the override cases report "Deer" and "Deer/Body".
TEST(SceneLoad, EachFaultIsNamedWithFileObjectPathAndField) {
  registerSampleTypes();
  struct Case {
    const char* name;
    const char* json;
    // Columns count from 1. In the first case the third line has four spaces, then {"name": "A",
    // up to column 17, so the stray brace is at 18. The truncated text is 13 characters long, and
    // its fault is reported at column 14, just past the end.
    const char* message;
  } cases[] = {
      {"bad JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
       "(scene text): bad JSON at line 3, column 18: syntax error while parsing object key - unexpected '}'"},
      {"truncated", "{\"objects\": [", "(scene text): bad JSON at line 1, column 14"},
      {"not a scene", "[]", "(scene text): a scene file holds an object"},
      {"duplicated key", R"({"objects": [{"name": "A", "components": [], "name": "B"}]})",
       "(scene text): the key \"name\" is given twice in one object"},
      {"unknown type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
       "(scene text): A/B: unknown component type \"Nope\""},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Label", "fields": {"txt": "x"}}]}]})",
       "(scene text): A: Label has no field \"txt\""},
      {"wrong kind",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "fields": {"count": "three"}}]}]})",
       "(scene text): A: Everything.count: expected int, found string \"three\""},
      {"outside the declared range",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "fields": {"speed": 1e9}}]}]})",
       "(scene text): A: Everything.speed: 1000000000 is outside the range 0 to 100"},
      {"dangling reference",
       R"({"objects": [{"name": "HUD"}, {"name": "A", "components": [{"type": "Everything", "fields": {"target": "HUD/Nothing"}}]}]})",
       "(scene text): A: Everything.target: no object at \"HUD/Nothing\""},
      {"component missing",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "fields": {"label": "A"}}]}]})",
       "(scene text): A: Everything.label: object \"A\" has no Label"},
      {"binding target lacks the type",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "fields": {"onClick": [{"target": "A", "call": "Label.Clear"}]}}]}]})",
       "(scene text): A: Everything.onClick: binding 0: target \"A\" has no Label"},
      {"duplicate path", R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]})",
       "(scene text): A/B: duplicate path"},
      {"duplicate root", R"({"objects": [{"name": "A"}, {"name": "A"}]})", "(scene text): A: duplicate path"},
      {"unknown key", R"({"objects": [{"name": "A", "positon": [1, 2, 3]}]})",
       "(scene text): A: unknown key \"positon\""},
      {"no name", R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})",
       "(scene text): A: an object needs a \"name\""},
      {"slash in name", R"({"objects": [{"name": "A/B"}]})", "holds a '/'"},
      {"bad transform", R"({"objects": [{"name": "A", "scale": 2}]})",
       "(scene text): A: scale: expected vector [x, y, z]"},
      {"template leaves content", R"({"objects": [{"name": "A", "template": "../secret.json"}]})",
       "(scene text): A: template: \"../secret.json\" leaves the content directory"},
      {"template absolute", R"({"objects": [{"name": "A", "template": "/etc/passwd"}]})", "is an absolute path"},
      {"template missing", R"({"objects": [{"name": "A", "template": "templates/none.json"}]})",
       "(scene text): A: template: templates/none.json: no such file"},
      {"template field missing",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "fields": {"spawn": "templates/none.json"}}]}]})",
       "(scene text): A: Everything.spawn: no template file \"templates/none.json\""},
      {"override of unknown field",
       R"({"objects": [{"template": "templates/deer.json", "components": [{"type": "Everything", "fields": {"sped": 1}}]}]})",
       "(scene text): Deer: Everything has no field \"sped\""},
      {"bad value in override",
       R"({"objects": [{"template": "templates/deer.json", "children": [{"name": "Body", "active": 1}]}]})",
       "(scene text): Deer/Body: active: expected true or false, found number 1"},
  };
  for (const Case& c : cases) {
    World world;
    std::string error;
    // The content directory is given to every case, so the template cases get as far as the
    // missing file or the bad override they are about.
    EXPECT_FALSE(loadSceneFromString(world, c.json, &error, kContent)) << c.name;
    // Compared as a part of the error, so a case may give just the telling words, as "holds a '/'"
    // does.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": got \"" << error << "\"";
    // Some cases hold sound objects beside the faulty one, such as HUD in the dangling reference;
    // those must be gone as well.
    EXPECT_TRUE(world.objects().empty()) << c.name << ": a failed load left objects behind";
  }
}

// The scene texts here are sound and the fault lies in the template they name. A cycle is reported
// as the whole chain up to the first repeat: loop_a, loop_b, loop_a. A reference inside a template
// is looked up below the template's own root, hence "below \"Dangling\"" in the second message.
TEST(SceneLoad, FaultsInTemplateFilesNameTheTemplate) {
  registerSampleTypes();
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"objects": [{"template": "templates/loop_a.json"}]})",
       "template cycle: templates/loop_a.json -> templates/loop_b.json -> templates/loop_a.json"},
      {R"({"objects": [{"template": "templates/dangling.json"}]})",
       "templates/dangling.json: Dangling: Everything.target: no object at \"Missing\" below \"Dangling\""},
  };
  for (const Case& c : cases) {
    World world;
    std::string error;
    EXPECT_FALSE(loadSceneFromString(world, c.json, &error, kBroken));
    EXPECT_NE(error.find(c.message), std::string::npos) << "got \"" << error << "\"";
    EXPECT_TRUE(world.objects().empty());
  }
}

// The loader accepts a "generated" key beside "objects", before or after it, and at the root of a
// template file. On an object or a component it is an unknown key like any other, even on an
// object that names a template.
TEST(SceneLoad, AGeneratorNoteIsReadPastOnlyAtTheTopOfAFile) {
  registerSampleTypes();
  // templates/noted.json carries the note at its root.
  const char* accepted[] = {
      R"({"generated": "tools/content/scenes/meadow.py", "objects": [{"name": "A"}]})",
      R"({"objects": [{"name": "A"}], "generated": "after the objects"})",
      R"({"objects": [{"name": "A"}]})",
      R"({"objects": [{"name": "A", "children": [{"template": "templates/noted.json"}]}]})",
  };
  for (const char* json : accepted) {
    World world;
    std::string error;
    EXPECT_TRUE(loadSceneFromString(world, json, &error, kContent)) << json << ": " << error;
    EXPECT_NE(world.findPath("A"), nullptr) << json;
  }
  // Loads the last accepted text once more, to look at what the template brought in and not just
  // at A.
  World copied;
  ASSERT_TRUE(loadSceneFromString(copied, accepted[3], nullptr, kContent));
  // Finding Body means that its parent A/Noted exists too, so the next line can use that object
  // without a check.
  ASSERT_NE(copied.findPath("A/Noted/Body"), nullptr);
  // The scene text sets no tag, so "Enemy" can only come from the template file: the note did not
  // stop the rest from being read.
  EXPECT_EQ(copied.findPath("A/Noted")->tag, "Enemy");

  struct Case {
    const char* json;
    const char* message;
  } refused[] = {
      {R"({"generated": 3, "objects": []})", "(scene text): generated: expected the generator's name, found number 3"},
      {R"({"objects": [{"name": "A", "generated": "x"}]})", "(scene text): A: unknown key \"generated\""},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "generated": "x"}]}]})",
       "(scene text): A/B: unknown key \"generated\""},
      {R"({"objects": [{"template": "templates/noted.json", "generated": "x"}]})",
       "(scene text): Noted: unknown key \"generated\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "generated": "x"}]}]})",
       "(scene text): A: component: unknown key \"generated\""},
      {R"({"generatd": "x", "objects": []})", "(scene text): unknown key \"generatd\""},
  };
  // The note must be text, so 3 is refused, and only the exact key is let through: "generatd"
  // fails although it stands at the top.
  for (const Case& c : refused) {
    World world;
    std::string error;
    EXPECT_FALSE(loadSceneFromString(world, c.json, &error, kContent)) << c.json;
    // Compared whole, unlike in the tests above, so nothing may be added before or after the
    // message.
    EXPECT_EQ(error, c.message) << c.json;
  }
}

// The same scene is loaded three times: with no texture list, with a list that lacks deer_icon,
// and with one that has it. Only the second load fails.
TEST(SceneLoad, NamedAssetsAreCheckedOnlyForKindsAModuleListed) {
  registerSampleTypes();
  const char* scene =
      R"({"objects": [{"name": "A", "components": [{"type": "Everything", "fields": {"icon": "deer_icon"}}]}]})";
  AssetCatalog& catalog = AssetCatalog::global();
  // The catalog is global and outlives a test, so anything declared earlier is dropped first.
  catalog.forget(AssetKind::Texture);
  World world;
  std::string error;
  EXPECT_TRUE(loadSceneFromString(world, scene, &error)) << error;

  // From here on textures count as listed, and a name that is not in the list becomes a fault.
  catalog.declare(AssetKind::Texture);
  catalog.add(AssetKind::Texture, "zebra_icon");
  World checked;
  EXPECT_FALSE(loadSceneFromString(checked, scene, &error));
  EXPECT_NE(error.find("Everything.icon: no texture named \"deer_icon\""), std::string::npos) << error;
  catalog.add(AssetKind::Texture, "deer_icon");
  // The same world can be used again because the refused load left nothing in it.
  EXPECT_TRUE(loadSceneFromString(checked, scene, &error)) << error;
  // Leaves textures unlisted for the tests that follow. The checks above are EXPECT and not
  // ASSERT, so this line is reached even when one of them fails.
  catalog.forget(AssetKind::Texture);
}

TEST(SceneLoad, ObjectsWakeOnlyOnceTheWholeFileIsBuilt) {
  registerSampleTypes();
  // A probe in the first object and a fault in the last: the probe must never have woken.
  Probe::created = 0;
  World world;
  EXPECT_FALSE(loadSceneFromString(world, R"({"objects": [
    {"name": "A", "components": [{"type": "Probe"}]},
    {"name": "B", "components": [{"type": "Everything", "fields": {"target": "Nowhere"}}]}]})"));
  // A stands before the faulty B in the file, so waking objects as they are read would have given
  // 1 here.
  EXPECT_EQ(Probe::created, 0);

  // An inactive object's components are created when it is first activated.
  ASSERT_TRUE(loadSceneFromString(world, R"({"objects": [
    {"name": "On", "components": [{"type": "Probe"}]},
    {"name": "Off", "active": false, "children": [{"name": "Inside", "components": [{"type": "Probe"}]}]}]})"));
  // Only the probe on "On" has woken. "Inside" is active itself, but its parent is not.
  EXPECT_EQ(Probe::created, 1);
  // Activating the parent is enough to wake the probe on the child, which takes the count from 1
  // to 2.
  world.findPath("Off")->setActive(true);
  EXPECT_EQ(Probe::created, 2);
}

// A Probe stands between two Labels, so the test also shows that a second component of the same
// type is kept beside the first and not merged into it.
TEST(SceneLoad, ComponentsKeepTheOrderTheFileListsThem) {
  registerSampleTypes();
  World world;
  ASSERT_TRUE(loadSceneFromString(world, R"({"objects": [{"name": "A", "components": [
    {"type": "Label", "fields": {"text": "first"}}, {"type": "Probe"}, {"type": "Label", "fields": {"text": "second"}}]}]})"));
  auto labels = world.findPath("A")->getAll<Label>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->text, "first");
  EXPECT_EQ(labels[1]->text, "second");
  EXPECT_EQ(world.findPath("A")->components().size(), 3u);
}

TEST(SceneLoad, ScenesLoadByNameAndAFailedLoadKeepsThePreviousScene) {
  registerSampleTypes();
  World world;
  useContentDirectory(world, kContent);
  // Registered under a name from text, so it can be asked for like a scene file. Half is sound and
  // comes before the faulty B, which would expose a load that stops midway.
  world.scenes().add("Broken", sceneFromText(R"({"objects": [
    {"name": "Half", "components": [{"type": "Probe"}]},
    {"name": "B", "components": [{"type": "Label", "fields": {"text": 3}}]}]})"));
  ASSERT_TRUE(world.loadSceneNow("Meadow"));
  // Held across the failed load to show that this very object survived, which a new lookup by path
  // could not tell from a rebuilt one.
  Handle<SceneObject> controller(world.findPath("Controller"));
  const size_t objects = world.objects().size();

  LogCapture log;
  // This call hands back no error, so the failure is looked for in the log after the next step.
  world.loadScene("Broken");
  world.step(1.0f / 60);
  EXPECT_EQ(world.sceneName(), "Meadow");
  EXPECT_TRUE(controller);
  // An equal count rules out both lost objects and leftovers from the broken scene.
  EXPECT_EQ(world.objects().size(), objects);
  EXPECT_EQ(world.findPath("Half"), nullptr);
  EXPECT_TRUE(log.contains(
      "Scene \"Broken\" could not be loaded: (scene text): B: Label.text: expected string, found number 3"))
      << (log.lines().empty() ? "" : log.lines().back());

  // A name that would leave the content directory is refused, not read.
  std::string error;
  EXPECT_FALSE(world.loadSceneNow("../../etc/passwd", &error));
  EXPECT_NE(error.find("leaves the content directory"), std::string::npos) << error;
  EXPECT_FALSE(world.loadSceneNow("Nowhere", &error));
  // A scene name is turned into scenes/<name>.json, which is the path the message gives.
  EXPECT_EQ(error, "scenes/Nowhere.json: no such file");
  // Neither refused name has replaced the current scene either.
  EXPECT_EQ(world.sceneName(), "Meadow");
}

// Reads the built-in content directory instead of the fixtures, and registers no sample types
// because the scene has to load without them.
TEST(SceneLoad, ShippedEmptySceneLoads) {
  World world;
  useContentDirectory(world, builtInContentDir());
  std::string error;
  EXPECT_TRUE(world.loadSceneNow("Empty", &error)) << error;
}

}  // namespace
}  // namespace mh::sample
