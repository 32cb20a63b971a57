#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace mh {

float Canvas::scaleFor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  if (fitInside) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

// A world that shows UI takes touches and keys for it from its next frame on, whoever else asked
// for the Ui system or not (a scripted run that only uses keys).
void Canvas::onCreated() { world().system<Ui>().addCanvas(*this); }

}  // namespace mh
