#include "game/events/move_image.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace mh::game {

namespace {
// Moves `from` towards `to` by at most `step`, landing on `to` when within reach.
template <class V>
V towards(V from, V to, float step) {
  const V d = to - from;
  const float dist = glm::length(d);
  if (dist <= step || dist == 0.0f) return to;
  return from + d / dist * step;
}
}  // namespace

void MoveImage::onFrame() {
  auto* rect = object().get<RectTransform>();
  if (!rect) return;
  const float dt = world().time().deltaTime;
  if (onMoving) {
    // Computed in three dimensions from (x, y, 0), as the picture's own depth is 0.
    const Vec3 at = towards(Vec3(rect->position, 0), destinationPosition, speed * dt);
    rect->position = Vec2(at.x, at.y);
  }
  if (onScaling) rect->size = towards(rect->size, size, scalingSpeed * dt);
}

void MoveImage::finishNow() {
  auto* rect = object().get<RectTransform>();
  if (!rect) return;
  if (onMoving) rect->position = Vec2(destinationPosition.x, destinationPosition.y);
  if (onScaling) rect->size = size;
}

}  // namespace mh::game
