#pragma once
// maneholt prefs list | get KEY | set-int KEY V | set-float KEY V | set-string KEY V | delete KEY
// [--prefs PATH]: inspects and edits a preferences store file.
#include <ostream>

#include "tools/tool.h"

namespace mh::tools {

// Exit codes: 0 done, 1 a key that get asked for is missing or the store could not be opened or
// written, 2 bad arguments.
int runPrefsTool(const ToolArgs& args);
// The same, printing to the given streams.
int prefsTool(const ToolArgs& args, std::ostream& out, std::ostream& err);

}  // namespace mh::tools
