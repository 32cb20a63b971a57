// The layering checker on a small tree (tests/fixtures/layering) with each fault once: an engine
// include of the game, a game include of the app, an undeclared engine dependency, a folder with
// sources that is no module, a cycle between two game subsystems, a header with two components and
// a component in a file not named after it (beside two that are: ShinyThingC, AIfriendC).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/layering/layering.h"

namespace mh::layering {
namespace {

using Kind = Fault::Kind;

std::vector<Fault> fixtureFaults(const ModuleTable& table) { return checkTree(MH_LAYERING_FIXTURE, table); }

ModuleTable fixtureTable() {
  std::ifstream in(std::string(MH_LAYERING_FIXTURE) + "/modules.txt");
  return readModuleTable(in);
}

TEST(Layering, FindsEachFaultOfTheFixtureOnce) {
  std::vector<std::pair<Kind, std::string>> found;
  for (const Fault& f : fixtureFaults(fixtureTable())) found.emplace_back(f.kind, f.where);
  const std::vector<std::pair<Kind, std::string>> expected = {
      {Kind::NotAModule, "game/stray"},
      {Kind::UpwardInclude, "engine/core/leak.cpp"},
      {Kind::UndeclaredDependency, "engine/draw/draw.cpp"},
      {Kind::UpwardInclude, "game/alpha/alpha.cpp"},
      {Kind::FolderCycle, "game/alpha, game/beta"},
      {Kind::ComponentFile, "game/beta/beta.h"},
      {Kind::ComponentFile, "game/beta/parts.h"},
  };
  EXPECT_EQ(found, expected);
}

TEST(Layering, FaultsSayWhatIsWrong) {
  std::vector<std::string> lines;
  for (const Fault& f : fixtureFaults(fixtureTable())) lines.push_back(f.what);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1],
            "engine/core/leak.cpp includes game/alpha/alpha.h: the engine must not include game, app or tools");
  EXPECT_EQ(lines[2],
            "engine/draw/draw.cpp includes engine/sound/sound.h, but engine/draw does not declare engine/sound as a "
            "dependency");
  EXPECT_EQ(lines[3], "game/alpha/alpha.cpp includes app/app.h: the game must not include app or tools");
  EXPECT_EQ(lines[4], "include cycle between game/alpha, game/beta");
  EXPECT_EQ(lines[5], "game/beta/beta.h holds Gamma; name the file after it");
  EXPECT_EQ(lines[6], "game/beta/parts.h holds 2 components (Gamma, Delta); give each its own file");
}

TEST(Layering, DeclaringTheDependencyAndTheFolderClearsThoseFaults) {
  ModuleTable table = fixtureTable();
  table["engine/draw"].insert("engine/sound");
  table["game/stray"] = {"engine/core"};
  for (const Fault& f : fixtureFaults(table)) {
    EXPECT_NE(f.kind, Kind::UndeclaredDependency) << f.what;
    EXPECT_NE(f.kind, Kind::NotAModule) << f.what;
  }
}

TEST(Layering, ReadsTheTableSkippingCommentsAndBlankLines) {
  std::istringstream in("# folder uses...\n\nengine/ui engine/core engine/input\nengine/core\n");
  const ModuleTable table = readModuleTable(in);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("engine/ui"), (std::set<std::string>{"engine/core", "engine/input"}));
  EXPECT_TRUE(table.at("engine/core").empty());
}

}  // namespace
}  // namespace mh::layering
