/*
 * Checks and stores the wanted screen mode and hands it over once.
 */
#include "engine/platform/screen.h"

#include <string>

#include "engine/core/log.h"

namespace mh {

bool Screen::setResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    Log::line("Screen resolution " + std::to_string(width) + " x " + std::to_string(height) + " refused");
    return false;
  }
  mode_ = {width, height, fullScreen};
  requested_ = true;
  return true;
}

// Requests made between two calls merge into one, answered with mode_ as it stands now.
std::optional<DisplayMode> Screen::takeRequest() {
  if (!requested_) return std::nullopt;
  requested_ = false;
  return mode_;
}

}  // namespace mh
