/*
 * Runs the preferences tool inside the test process, passing it arguments and string streams, and
 * checks its exit code, its output and what the file holds afterwards. Runs share nothing but the
 * file at the given path, so a value set by one call is seen by the next only if it was really
 * stored. Exit code 0 means done, 1 that the key is missing or the store could not be written, and
 * 2 that the arguments were refused. Some tests also open the file through PrefsStore, to prepare
 * data or to check the result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/prefs/prefs_store.h"
#include "tests/support/test_support.h"
#include "tools/prefs_tool.h"

namespace mh::test {
namespace {

struct ToolRun {
  int code;
  std::string out, err;
};

ToolRun runTool(const std::filesystem::path& path, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = tools::prefsTool({std::move(args), path.string(), ""}, out, err);
  return {code, out.str(), err.str()};
}

TEST(PrefsTool, EditsAndShowsTheStoreFile) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  struct Step {
    std::vector<std::string> args;
    int code;
    std::string out;
  };
  // The steps run in order on one file, so later rows depend on earlier ones: "Red Shirts" is
  // listed as an empty string before it becomes an int. The list comes out ordered by key, with
  // TotalScore last although it was written first.
  const Step steps[] = {
      {{"set-int", "TotalScore", "1200"}, 0, ""},
      {{"set-float", "Music", "0.25"}, 0, ""},
      {{"set-string", "PlayerName", "King of the Jungle"}, 0, ""},
      {{"set-string", "Red Shirts", ""}, 0, ""},
      {{"get", "TotalScore"}, 0, "int 1200\n"},
      {{"get", "Music"}, 0, "float 0.25\n"},
      {{"get", "PlayerName"}, 0, "string King of the Jungle\n"},
      {{"list"},
       0,
       "Music\tfloat\t0.25\nPlayerName\tstring\tKing of the Jungle\nRed Shirts\tstring\t\nTotalScore\tint\t1200\n"},
      {{"set-int", "Red Shirts", "1"}, 0, ""},
      {{"get", "Red Shirts"}, 0, "int 1\n"},
      {{"delete", "TotalScore"}, 0, ""},
      {{"get", "TotalScore"}, 1, ""},
      {{"get", "totalscore"}, 1, ""},
      {{"delete", "never there"}, 0, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::PrintToString(s.args));
    const ToolRun run = runTool(path, s.args);
    EXPECT_EQ(run.code, s.code) << run.err;
    EXPECT_EQ(run.out, s.out);
  }
  // The game sees what the tool wrote.
  auto store = PrefsStore::open(path);
  EXPECT_EQ(store->getFloat("Music"), 0.25f);
  EXPECT_EQ(store->getInt("Red Shirts"), 1);
  EXPECT_EQ(store->getInt("TotalScore", -1), -1);
}

TEST(PrefsTool, BadArgumentsExitWithTwoAndChangeNothing) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  // Gives the file a known value, so the checks after the loop can tell an untouched store from an
  // emptied or overwritten one.
  ASSERT_EQ(runTool(path, {"set-int", "TotalScore", "5"}).code, 0);
  // Numbers must be used up whole and fit their kind: 2147483648 is one above the int32_t maximum,
  // and 1e39 exceeds the largest float, about 3.4e38. Keys with a tab or newline are refused here
  // even though the store itself accepts them.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frobnicate"},
      {"get"},
      {"get", "a", "b"},
      {"set-int", "TotalScore"},
      {"set-int", "TotalScore", "12abc"},
      {"set-int", "TotalScore", "2147483648"},
      {"set-int", "TotalScore", ""},
      {"set-float", "Music", "loud"},
      {"set-float", "Music", "nan"},
      {"set-float", "Music", "inf"},
      {"set-float", "Music", "-inf"},
      {"set-int", "", "3"},
      {"set-string", "", "x"},
      {"get", ""},
      {"list", "extra"},
      {"set-float", "Music", "1e39"},
      {"set-string", "Player\nName", "Nala"},
      {"set-int", "Total\tScore", "5"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(testing::PrintToString(args));
    const ToolRun run = runTool(path, args);
    EXPECT_EQ(run.code, 2);
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_EQ(runTool(path, {"get", "TotalScore"}).out, "int 5\n");
  EXPECT_EQ(runTool(path, {"list"}).out.find("Music"), std::string::npos);
}

// The game may store any text; list keeps each entry on its own line of three fields whatever it holds.
TEST(PrefsTool, ListShowsControlCharactersEscapedOneEntryALine) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  {
    auto store = PrefsStore::open(path);
    store->setString("Two\nLines", "tab\there");
    store->setString("Path", "C:\\games\x01");
  }
  // The backslash is doubled as well, otherwise a stored backslash followed by n would look the
  // same as an escaped newline.
  EXPECT_EQ(runTool(path, {"list"}).out, "Path\tstring\tC:\\\\games\\x01\nTwo\\nLines\tstring\ttab\\there\n");
  EXPECT_EQ(runTool(path, {"get", "Two\nLines"}).out, "string tab\\there\n");
}

TEST(PrefsTool, AStoreThatCannotBeWrittenIsAnError) {
  TempDir dir;
  // A regular file stands where the path needs a directory, so nothing can be created below it.
  // The unnamed stream closes at the end of the statement, before the tool runs.
  std::ofstream(dir / "file") << "x";
  const ToolRun run = runTool(dir / "file" / "prefs.db", {"set-int", "TotalScore", "5"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("could not write"), std::string::npos);
}

}  // namespace
}  // namespace mh::test
