/*
 * Swaps an object's placement between a landscape and an upright version. onCreated saves the
 * current values as landscape before the first apply can overwrite them; after that apply runs
 * each frame and writes only when the orientation flips. A square screen counts as landscape.
 */
#include "engine/ui/portrait_layout.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace mh {

bool uprightScreen(World& world) {
  const Vec2 screen = world.system<Ui>().screenSize();
  return screen.y > screen.x;
}

void PortraitRect::onCreated() {
  if (const RectTransform* rt = object().get<RectTransform>())
    landscape_ = {rt->anchorMin, rt->anchorMax, rt->pivot, rt->position, rt->size};
  apply();
}

void PortraitRect::apply() {
  RectTransform* rt = object().get<RectTransform>();
  const bool upright = uprightScreen(world());
  // upright_ starts empty, which equals neither true nor false, so the first call gets past this
  // test. Later calls return here until the orientation flips.
  if (!rt || upright_ == upright) return;
  upright_ = upright;
  const Placement p = upright ? Placement{anchorMin, anchorMax, pivot, position, size} : landscape_;
  rt->anchorMin = p.anchorMin, rt->anchorMax = p.anchorMax, rt->pivot = p.pivot;
  rt->position = p.position, rt->size = p.size;
}

void PortraitPose::onCreated() {
  landscapePosition_ = transform().localPosition();
  landscapeRotation_ = transform().localEulerAngles();
  apply();
}

void PortraitPose::apply() {
  const bool upright = uprightScreen(world());
  if (upright_ == upright) return;
  upright_ = upright;
  transform().setLocalPosition(upright ? position : landscapePosition_);
  transform().setLocalEulerAngles(upright ? rotation : landscapeRotation_);
}

}  // namespace mh
