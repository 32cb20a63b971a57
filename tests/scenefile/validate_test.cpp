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
ToolRun validate(const std::filesystem::path& content, const std::vector<std::string>& paths = {}) {
  registerSampleTypes();
  std::ostringstream out, err;
  const int code = tools::validateContent(content, paths, out, err);
  return {code, out.str(), err.str()};
}

TEST(ValidateTool, PassesGoodContentAndStopsAtTheFirstBadFile) {
  ToolRun good = validate(kFixtures / "content");
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_EQ(good.out, "maneholt validate: 5 files load\n");

  // Files are checked in order (scenes, then templates), so the bad JSON scene comes first.
  ToolRun bad = validate(kFixtures / "broken");
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.err, "maneholt validate: scenes/BadJson.json: bad JSON at line 3, column 18: syntax error while parsing "
                     "object key - unexpected '}'; expected string literal\n");
}

TEST(ValidateTool, ChecksOnlyTheNamedFilesAndFolders) {
  const auto broken = kFixtures / "broken";
  struct Case {
    std::vector<std::string> paths;
    int code;
    const char* message;
  } cases[] = {
      {{"templates/loop_a.json"}, 1, "template cycle"},
      {{(broken / "templates/dangling.json").string()}, 1, "templates/dangling.json: Dangling: Everything.target"},
      // A template's fault inside a scene names the copy by its path in the scene.
      {{"scenes/UsesDangling.json"}, 1,
       "templates/dangling.json: Holder/Dangling: Everything.target: no object at \"Missing\" below \"Holder/Dangling\""},
      {{"scenes/Missing.json"}, 1, "scenes/Missing.json: no such file"},
  };
  for (const Case& c : cases) {
    ToolRun r = validate(broken, c.paths);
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
