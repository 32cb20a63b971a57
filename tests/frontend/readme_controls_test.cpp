// The README's tables of buttons and axes are the default bindings written out: this fails when
// either changes without the other.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// Strips spaces at both ends, not tabs. A cell of spaces alone gives an empty string; once a first
// non-space is found, a last one exists too.
std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The rows of the table under `heading`: the first column without its quotes -> the other columns.
std::map<std::string, std::vector<std::string>> tableUnder(const std::string& heading) {
  std::ifstream in(sourceDir() / "README.md");
  std::string line;
  // If the heading is missing this reads to the end of the file, and the map comes back empty. The
  // test asserts that neither table is empty, so a renamed heading fails instead of passing with
  // nothing compared.
  while (std::getline(in, line) && line != heading) {
  }
  std::map<std::string, std::vector<std::string>> rows;
  bool inTable = false;
  while (std::getline(in, line)) {
    // Text between the heading and the table is skipped; the first line after it without a leading
    // bar ends the table, so a second table is not read.
    if (line.rfind('|', 0) != 0) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    std::vector<std::string> cells;
    // Dropping the leading bar avoids an empty first cell, and getline adds none for a closing
    // bar. For example, | "Jump" | Space | A | gives three cells.
    std::stringstream cellsIn(line.substr(1));
    for (std::string cell; std::getline(cellsIn, cell, '|');) cells.push_back(trimmed(cell));
    // The length check also keeps the size minus two below from wrapping around.
    if (cells.empty() || cells[0].size() < 2 || cells[0][0] != '"') continue;  // the header and its rule
    rows[cells[0].substr(1, cells[0].size() - 2)] = std::vector<std::string>(cells.begin() + 1, cells.end());
  }
  return rows;
}

// Joins the labels of either the gamepad controls or the others, in binding order, so the README
// must list them in that order too. The four characters of "pad " are cut off before the label is
// looked up.
std::string joined(const std::vector<std::string>& controls, bool pad) {
  std::string out;
  for (const std::string& c : controls) {
    if ((c.rfind("pad ", 0) == 0) != pad) continue;
    out += (out.empty() ? "" : ", ") + controlLabel(pad ? c.substr(4) : c);
  }
  return out;
}

TEST(ReadmeControls, TheButtonAndAxisTablesListEveryDefaultBinding) {
  game::registerAllTypes();
  World world;
  const InputBindings& defaults = world.system<Input>().defaultBindings();
  const auto buttons = tableUnder("#### Buttons");
  const auto axes = tableUnder("#### Axes");
  ASSERT_FALSE(buttons.empty());
  ASSERT_FALSE(axes.empty());

  for (const auto& [action, controls] : defaults.all()) {
    std::string axis;
    bool positive = false;
    // An axis is bound as two actions but has one row, so only the row's presence is checked here;
    // its keys are compared in the last loop.
    if (isAxisAction(action, &axis, &positive)) {
      ASSERT_TRUE(axes.count(axis)) << "README's axes table has no row for \"" << axis << "\"";
      continue;
    }
    ASSERT_TRUE(buttons.count(action)) << "README's buttons table has no row for \"" << action << "\"";
    const std::vector<std::string>& row = buttons.at(action);
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row[0], joined(controls, false)) << "keyboard and mouse of \"" << action << "\"";
    EXPECT_EQ(row[1], joined(controls, true)) << "gamepad of \"" << action << "\"";
  }
  // The opposite direction: a row left behind after its binding is gone fails here.
  for (const auto& [button, row] : buttons)
    EXPECT_TRUE(defaults.has(button)) << "README lists \"" << button << "\", which nothing binds";
  for (const auto& [axis, row] : axes) {
    // The action for false comes before the slash and the one for true after it. With no key on
    // either side the result is just " / ", which the README writes as an empty cell.
    const std::string keys = joined(defaults.controls(axisAction(axis, false)), false) + " / " +
                             joined(defaults.controls(axisAction(axis, true)), false);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row[0], keys == " / " ? "" : keys) << "keyboard of \"" << axis << "\"";
  }
}

}  // namespace
}  // namespace mh::test
