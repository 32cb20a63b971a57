/*
 * Logs an animation set-up error, then aborts, so callers never continue past it.
 */
#include "engine/anim/fault.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace mh {

void animFault(const std::string& message) {
  Log::line("Animation set-up error: " + message);
  std::abort();
}

}  // namespace mh
