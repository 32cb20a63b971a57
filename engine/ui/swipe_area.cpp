/*
 * Turns drag pixels into axis input: 30 pixels right at scale 2 and sensitivity 0.1 add 1.5; y is
 * negated because screen y points down.
 */
#include "engine/ui/swipe_area.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace mh {

void SwipeArea::pointerDragged(const UiPointer& p) {
  if (p.scale.x <= 0 || p.scale.y <= 0) return;
  const Vec2 moved = p.delta / p.scale * sensitivity;
  Input& input = world().system<Input>();
  if (!horizontalAxis.empty() && moved.x != 0) input.addAxisDelta(horizontalAxis, moved.x);
  if (!verticalAxis.empty() && moved.y != 0) input.addAxisDelta(verticalAxis, -moved.y);
}

}  // namespace mh
