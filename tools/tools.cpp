/*
 * Looks a tool up by name in a fixed table and hands it the arguments; the tool's return value
 * becomes the result.
 */
#include <cstdio>
#include <map>

#include "tools/prefs_tool.h"
#include "tools/tool.h"
#include "tools/validate_tool.h"

namespace mh::tools {

using ToolFn = int (*)(const ToolArgs&);

// Each tool adds its entry here.
static const std::map<std::string, ToolFn>& table() {
  // Built on the first call and kept, so run can hold iterators into it.
  static const std::map<std::string, ToolFn> tools = {
      {"prefs", runPrefsTool},
      {"validate", runValidateTool},
  };
  return tools;
}

int run(const std::string& name, const ToolArgs& args) {
  auto it = table().find(name);
  if (it == table().end()) {
    std::fprintf(stderr, "maneholt: the %s tool is not available in this build\n", name.c_str());
    return 2;
  }
  return it->second(args);
}

}  // namespace mh::tools
