#pragma once
// The scene a run opens when no --scene names one.
#include <string>

#include "app/options.h"

namespace mh::app {

// The main menu when the content has it (the jungle map when --level asks for a level of it), else
// the jungle map, else `fallback`.
std::string startScene(const Options& options, const std::string& fallback);

}  // namespace mh::app
