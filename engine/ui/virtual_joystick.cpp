/*
 * Turns a pointer's position into a stick offset and feeds it to two input axes; pulling and
 * letting go both end in show, which does nothing when the offset is unchanged.
 */
#include "engine/ui/virtual_joystick.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/source_name.h"

namespace mh {

void VirtualJoystick::pull(const UiPointer& p) {
  if (radius <= 0 || p.scale.x <= 0 || p.scale.y <= 0) return;
  // With radius 60 and scale 2, a finger 60 pixels right of the centre gives 0.5.
  Vec2 v = (p.position - p.rect.centre()) / (radius * p.scale);
  v.y = -v.y;  // screen y grows downwards; pushing the stick up is forward
  const float length = glm::length(v);
  if (length > 1) v /= length;
  show(v);
}

void VirtualJoystick::centre() { show({0, 0}); }

void VirtualJoystick::show(Vec2 v) {
  if (v == value_) return;
  value_ = v;
  Input& input = world().system<Input>();
  const std::string source = uiSourceName(*this);
  input.setAxis(horizontalAxis, source, v.x);
  input.setAxis(verticalAxis, source, v.y);
  if (RectTransform* k = knob.get()) k->position = Vec2{v.x, -v.y} * radius;
}

}  // namespace mh
