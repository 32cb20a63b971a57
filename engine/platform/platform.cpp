/*
 * Picks the default link handler and clock and falls back to them when given null, so links_ and
 * clock_ stay usable.
 */
#include "engine/platform/platform.h"

namespace mh {

Platform::Platform(World&)
    : links_(std::make_unique<RecordingLinkHandler>()), clock_(std::make_unique<SystemClock>()) {}

void Platform::setLinkHandler(std::unique_ptr<LinkHandler> handler) {
  links_ = handler ? std::move(handler) : std::make_unique<RecordingLinkHandler>();
}

void Platform::setClock(std::unique_ptr<Clock> clock) {
  clock_ = clock ? std::move(clock) : std::make_unique<SystemClock>();
  // manual_ points into clock_, so every swap must refresh it; it is null for other clocks.
  manual_ = dynamic_cast<ManualClock*>(clock_.get());
}

ManualClock& Platform::manualClock() {
  if (!manual_) setClock(std::make_unique<ManualClock>(clock_->now()));
  return *manual_;
}

}  // namespace mh
