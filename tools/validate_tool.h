#pragma once
// maneholt validate [PATH...]: builds every scene and template file (or the files and folders
// named) the way the game would, without waking any component, and stops at the first file that
// does not load, printing why. Exit code 0 when all load, 1 at a bad file, 2 for bad arguments.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/tool.h"

namespace mh::tools {

int runValidateTool(const ToolArgs& args);

// The tool's work with its output streams given. Relative paths that do not exist as given are
// tried inside the content directory ("scenes/Jungle.json").
int validateContent(const std::filesystem::path& contentDir, const std::vector<std::string>& paths, std::ostream& out,
                    std::ostream& err);

}  // namespace mh::tools
