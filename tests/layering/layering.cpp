/*
 * Checks a source tree against the layering rules and returns the breaches as a list of faults.
 * The module table says which folders may use which; the quoted includes found under engine/ and
 * game/ say what they really use. checkTree reduces both ends of an include to a folder, compares
 * that pair with the table, and collects the pairs into a graph that is searched for cycles. A
 * separate pass looks at component classes in the game's headers. Paths are sorted before they are
 * read, so the output is stable.
 */
#include "tests/layering/layering.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace mh::layering {

ModuleTable readModuleTable(std::istream& in) {
  ModuleTable table;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string folder;
    // The extraction fails on a blank line, so folder[0] is only read when there is a word. A '#'
    // starts a comment only at the first word.
    if (!(words >> folder) || folder[0] == '#') continue;
    // The entry is made even when no dependencies follow, since being in the table is what makes a
    // folder a module. A folder listed twice gets the union of both lines.
    auto& uses = table[folder];
    for (std::string used; words >> used;) uses.insert(used);
  }
  return table;
}

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.starts_with(prefix); }

// The folder a repository path belongs to: engine/<module>, game/<subsystem>, game itself for the
// files at its top, and app or tools as a whole.
std::string folderOf(const std::string& path) {
  const size_t first = path.find('/');
  if (first == std::string::npos) return "";
  std::string top = path.substr(0, first);
  if (top == "app" || top == "tools") return top;
  // Empty means outside the layers, and checkTree skips such targets. "engine/core/detail/x.h"
  // gives "engine/core", while a bare "x.h" has no slash and gives "".
  if (top != "engine" && top != "game") return "";
  const size_t second = path.find('/', first + 1);
  if (second == std::string::npos) return top;
  return path.substr(0, second);
}

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

struct Include {
  std::string file;    // the including file, relative to the root
  std::string target;  // the included path as written
};

std::vector<Include> readIncludes(const fs::path& root, std::set<std::string>& sourceFolders) {
  // Matches quoted includes only, so those in angle brackets never reach the checks.
  static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> includes;
  for (const char* top : {"engine", "game"}) {
    // The directory iterator would throw on a missing folder, so a tree without engine/ or game/
    // is passed over.
    if (!fs::exists(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // faults come out in the same order on every machine
    for (const fs::path& path : files) {
      const std::string file = fs::relative(path, root).generic_string();
      // Recorded for every source file, even one that includes nothing, so that checkTree can spot
      // folders missing from the table.
      sourceFolders.insert(folderOf(file));
      std::ifstream in(path);
      std::smatch m;
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, includeLine)) includes.push_back({file, m[1]});
    }
  }
  return includes;
}

// Strongly connected groups of more than one folder (Tarjan), each sorted, in sorted order.
std::vector<std::vector<std::string>> cycles(const std::map<std::string, std::set<std::string>>& edges) {
  // index is the order of first visit; low is the smallest index known to be reachable through
  // folders still on the stack.
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> groups;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = edges.find(v); it != edges.end())
      for (const std::string& w : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          // A visited folder that has left the stack belongs to a finished group and must not
          // lower low[v].
          low[v] = std::min(low[v], index[w]);
        }
      }
    // Only the first visited folder of a group gets past here; the others stay on the stack for it
    // to collect. With a -> b -> a, a has index 0 and b 1; b's low drops to 0, so b returns, and a
    // then pops both.
    if (low[v] != index[v]) return;
    std::vector<std::string> group;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      group.push_back(w);
    } while (w != v);
    if (group.size() > 1) {
      std::sort(group.begin(), group.end());
      groups.push_back(group);
    }
  };
  for (const auto& [v, _] : edges)
    if (!index.count(v)) visit(v);
  std::sort(groups.begin(), groups.end());
  return groups;
}

// The header names a component class may have: its name in lower case with the words joined by
// underscores anywhere, with or without a trailing "C".
bool namedAfter(const std::string& stem, const std::string& cls) {
  // "pad_reader" becomes "padreader", which fits PadReader and PadReaderC. The stem's own case is
  // kept, so a header name with capitals does not match.
  std::string joined;
  for (char c : stem)
    if (c != '_') joined += c;
  auto lower = [](std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string name = lower(cls);
  // Tested on the original spelling, because after lowering a marker "C" looks like any final "c":
  // Magic must not pass as "magi".
  const bool markedC = cls.size() > 1 && cls.back() == 'C';
  return joined == name || (markedC && joined == name.substr(0, name.size() - 1));
}

// Each header under game/ holds at most one component class, and that class names the header.
void checkComponentFiles(const fs::path& root, std::vector<Fault>& faults) {
  // Works on one line at a time and from its first column, so indented classes, or ones whose base
  // is on the next line, are not counted.
  static const std::regex componentClass(R"re(^(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*public\s+Component\b)re");
  if (!fs::exists(root / "game")) return;
  std::vector<fs::path> headers;
  for (const auto& entry : fs::recursive_directory_iterator(root / "game"))
    if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
  std::sort(headers.begin(), headers.end());
  for (const fs::path& path : headers) {
    const std::string file = fs::relative(path, root).generic_string();
    std::vector<std::string> classes;
    std::ifstream in(path);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, componentClass)) classes.push_back(m[1]);
    if (classes.size() > 1) {
      std::string names;
      for (const std::string& c : classes) names += (names.empty() ? "" : ", ") + c;
      faults.push_back(
          {Fault::Kind::ComponentFile, file,
           file + " holds " + std::to_string(classes.size()) + " components (" + names + "); give each its own file"});
    } else if (classes.size() == 1 && !namedAfter(path.stem().string(), classes[0])) {
      faults.push_back({Fault::Kind::ComponentFile, file, file + " holds " + classes[0] + "; name the file after it"});
    }
  }
}

}  // namespace

std::vector<Fault> checkTree(const fs::path& root, const ModuleTable& modules) {
  std::vector<Fault> faults;
  std::set<std::string> sourceFolders;
  const std::vector<Include> includes = readIncludes(root, sourceFolders);

  for (const std::string& folder : sourceFolders)
    if (!modules.count(folder))
      faults.push_back({Fault::Kind::NotAModule, folder, folder + " has sources but is no module of the build"});

  std::map<std::string, std::set<std::string>> edges;
  for (const Include& inc : includes) {
    const std::string from = folderOf(inc.file);
    const std::string to = folderOf(inc.target);
    // Dropping a folder's own includes also keeps self-edges out of the graph.
    if (to.empty() || to == from) continue;  // a system header, or the folder's own
    const std::string line = inc.file + " includes " + inc.target;
    const bool fromEngine = startsWith(from, "engine");
    if (to == "app" || to == "tools" || (fromEngine && startsWith(to, "game"))) {
      faults.push_back({Fault::Kind::UpwardInclude, inc.file,
                        line + (fromEngine ? ": the engine must not include game, app or tools"
                                           : ": the game must not include app or tools")});
      // An upward include is reported once: it skips the dependency check and adds no edge, so it
      // cannot also show up as part of a cycle.
      continue;
    }
    // Edges come from real includes, declared or not, so a cycle is found even when the table
    // allows each step of it.
    edges[from].insert(to);
    auto declared = modules.find(from);
    // Both ends must be modules for this fault; a source folder missing from the table has already
    // been reported above.
    if (declared != modules.end() && modules.count(to) && !declared->second.count(to))
      faults.push_back({Fault::Kind::UndeclaredDependency, inc.file,
                        line + ", but " + from + " does not declare " + to + " as a dependency"});
  }

  for (const auto& group : cycles(edges)) {
    std::string names;
    for (const std::string& folder : group) names += (names.empty() ? "" : ", ") + folder;
    faults.push_back({Fault::Kind::FolderCycle, names, "include cycle between " + names});
  }
  checkComponentFiles(root, faults);
  return faults;
}

}  // namespace mh::layering
