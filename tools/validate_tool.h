#pragma once
// maneholt validate [PATH...]: builds every scene and template file (or the files and folders
// named) the way the game would, without waking any component, runs the game's checks on what
// loaded, and reports every file that does not load or fails a check, each fault on its own line.
// Exit code 0 when all pass, 1 when any file is bad or missing, 2 for bad arguments.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "tools/tool.h"

namespace mh::tools {

int runValidateTool(const ToolArgs& args);

// The tool's work with its output streams given. Relative paths that do not exist as given are
// tried inside the content directory ("scenes/Jungle.json").
// Faults found in the objects one file built, "OBJECT: what is wrong" each.
using ContentChecks = std::function<std::vector<std::string>(const std::vector<SceneObject*>&)>;

int validateContent(const std::filesystem::path& contentDir, const std::vector<std::string>& paths, std::ostream& out,
                    std::ostream& err, const ContentChecks& checks = {});

}  // namespace mh::tools
