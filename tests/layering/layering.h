#pragma once
// The layering rules of the source tree, checked from the includes:
//  - nothing under engine/ includes game/, app/ or tools/; nothing under game/ includes app/ or tools/;
//  - a module includes only the modules it declares as dependencies in CMake (the module table the
//    configure writes from the mh_module calls);
//  - every folder with sources under engine/ and game/ is a module of that table;
//  - no include cycle between module folders;
//  - under game/, one component per header, named after the class it holds: the class name in
//    snake case, without the trailing "C" some names carry (GameCntroller in game_cntroller.h,
//    ActiveHelemtC in active_helemt.h); the names stand as they are, misspellings included.
#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mh::layering {

// Module folder ("engine/render", "game/combat", "game") -> the folders it declares it uses.
using ModuleTable = std::map<std::string, std::set<std::string>>;

// Reads lines of "folder used-folder...": blank lines and lines starting with '#' are skipped.
ModuleTable readModuleTable(std::istream& in);

struct Fault {
  enum class Kind { UpwardInclude, UndeclaredDependency, NotAModule, FolderCycle, ComponentFile };
  Kind kind;
  std::string where;  // the including file, or the folder(s) at fault
  std::string what;   // one line for a person
};

// Every fault of the tree under `root` (the folders engine/ and game/ are read).
std::vector<Fault> checkTree(const std::filesystem::path& root, const ModuleTable& modules);

}  // namespace mh::layering
