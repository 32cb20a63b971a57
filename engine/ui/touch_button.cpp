/*
 * Holds an input button while pressed; held_ lets each press be released once, however many of
 * release, cancel and disable arrive, and is set before any binding runs.
 */
#include "engine/ui/touch_button.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/source_name.h"

namespace mh {

void TouchButton::press() {
  if (held_) return;
  held_ = true;
  if (!buttonName.empty()) world().system<Input>().pressButton(buttonName, uiSourceName(*this));
  const Bindings bindings = onPress;
  invoke(bindings);
}

void TouchButton::release() {
  if (!held_) return;
  held_ = false;
  if (!buttonName.empty()) world().system<Input>().releaseButton(buttonName, uiSourceName(*this));
  const Bindings bindings = onRelease;
  invoke(bindings);
}

}  // namespace mh
