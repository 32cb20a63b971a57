/*
 * Runs validateContent on the given or built-in content directory, with the standard streams for
 * output and contentFaults as the extra checks.
 */
#include <iostream>

#include "engine/scenefile/scene_files.h"
#include "tools/content_checks.h"
#include "tools/validate_tool.h"

namespace mh::tools {

int runValidateTool(const ToolArgs& args) {
  const std::filesystem::path contentDir =
      args.contentDir.empty() ? builtInContentDir() : std::filesystem::path(args.contentDir);
  return validateContent(contentDir, args.args, std::cout, std::cerr, contentFaults);
}

}  // namespace mh::tools
