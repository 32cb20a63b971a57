/*
 * Reaches the transform and world through the owning object, and turns changes of the enabled flag
 * into hook calls.
 */
#include "engine/core/component.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace mh {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removing_ && object_->activeInHierarchy() && !object_->removing();
}

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Until creation, or while the object is inactive, only the flag changes.
  if (!created_ || !object_->activeInHierarchy()) return;
  if (on)
    onEnabled();
  else
    onDisabled();
}

}  // namespace mh
