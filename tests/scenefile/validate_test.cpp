/*
 * Runs the content validator in-process on good and broken fixture directories and checks its exit
 * code and its two output streams. In these tests the code is 0 when all files load, 1 when a file
 * fails and 2 for a content directory that cannot be used. The summary of a good run goes to out;
 * faults and the failure count go to err.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/scenefile/sample_types.h"
#include "tools/validate_tool.h"

namespace mh::sample {
namespace {

const std::filesystem::path kFixtures = MH_FIXTURES;

struct ToolRun {
  int code;
  std::string out, err;
};
// With no paths given, the whole content directory is checked. The types are registered first so
// that components in the files can be found by name.
ToolRun validate(const std::filesystem::path& content, const std::vector<std::string>& paths = {}) {
  registerSampleTypes();
  std::ostringstream out, err;
  const int code = tools::validateContent(content, paths, out, err);
  return {code, out.str(), err.str()};
}

TEST(ValidateTool, PassesGoodContentAndReportsEveryBadFile) {
  ToolRun good = validate(kFixtures / "content");
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_EQ(good.out, "maneholt validate: 5 files load\n");

  // Files are checked in order (scenes, then templates); one bad file does not hide the next.
  ToolRun bad = validate(kFixtures / "broken");
  EXPECT_EQ(bad.code, 1);
  const std::string badJson =
      "maneholt validate: scenes/BadJson.json: bad JSON at line 3, column 18: syntax error "
      "while parsing object key - unexpected '}'; expected string literal\n";
  // rfind with position 0 can only match at the start, so this says that err begins with the bad
  // scene's message.
  EXPECT_EQ(bad.err.rfind(badJson, 0), 0u) << bad.err;
  for (const char* later : {"Holder/Dangling: Everything.target", "templates/loop_a.json", "templates/loop_b.json"})
    EXPECT_NE(bad.err.find(later), std::string::npos) << later << " not reported in\n" << bad.err;
  EXPECT_NE(bad.err.find("5 of 5 files failed\n"), std::string::npos) << bad.err;
  EXPECT_EQ(bad.out, "");
}

TEST(ValidateTool, ChecksGiveOneLinePerFaultAndFailTheFile) {
  // The checks see the objects the file built; each fault names the file.
  const tools::ContentChecks everyRoot = [](const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    // Objects with a parent are skipped, leaving one line per root.
    for (const SceneObject* o : objects)
      if (!o->parent()) out.push_back(o->path() + ": checked");
    return out;
  };
  std::ostringstream out, err;
  registerSampleTypes();
  const int code = tools::validateContent(kFixtures / "content", {"templates"}, out, err, everyRoot);
  // The same content passes without checks in the test above, so this failure comes from the lines
  // everyRoot returns.
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("maneholt validate: templates/"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(": checked\n"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("4 of 4 files failed"), std::string::npos) << err.str();
}

TEST(ValidateTool, ChecksOnlyTheNamedFilesAndFolders) {
  // Paths may be relative to the content directory or absolute; the table and the folder case
  // below use both.
  const auto broken = kFixtures / "broken";
  struct Case {
    std::vector<std::string> paths;
    int code;
    const char* message;
  } cases[] = {
      {{"templates/loop_a.json"}, 1, "template cycle"},
      {{(broken / "templates/dangling.json").string()}, 1, "templates/dangling.json: Dangling: Everything.target"},
      // A template's fault inside a scene names the copy by its path in the scene.
      {{"scenes/UsesDangling.json"},
       1,
       "templates/dangling.json: Holder/Dangling: Everything.target: no object at \"Missing\" below "
       "\"Holder/Dangling\""},
      {{"scenes/Missing.json"}, 1, "scenes/Missing.json: no such file"},
  };
  for (const Case& c : cases) {
    ToolRun r = validate(broken, c.paths);
    // A named file that does not exist counts as a failed file, giving 1, unlike a missing content
    // directory, which gives 2 below.
    EXPECT_EQ(r.code, c.code) << c.paths[0];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.paths[0] << ": got \"" << r.err << "\"";
  }
  ToolRun folder = validate(kFixtures / "content", {(kFixtures / "content/templates").string()});
  EXPECT_EQ(folder.code, 0) << folder.err;
  EXPECT_EQ(folder.out, "maneholt validate: 4 files load\n");
  EXPECT_EQ(validate(kFixtures / "nowhere").code, 2);
}

}  // namespace
}  // namespace mh::sample
