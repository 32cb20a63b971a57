#pragma once
#include "app/options.h"

namespace mh::app {

// Steps the world without window, sound device or network. Returns the process exit code.
int runHeadless(const Options& options);

}  // namespace mh::app
