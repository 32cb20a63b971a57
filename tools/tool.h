#pragma once
// Developer tools reached as `maneholt <tool> ARGS...`.
#include <string>
#include <vector>

namespace mh::tools {

struct ToolArgs {
  std::vector<std::string> args;  // after the tool's name, options removed
  std::string prefsPath;          // --prefs, or empty for the default store
  std::string contentDir;         // --content, or empty for the built-in content directory
};

// Runs the named tool; returns the process exit code (2 for an unknown tool or bad arguments).
int run(const std::string& name, const ToolArgs& args);

}  // namespace mh::tools
