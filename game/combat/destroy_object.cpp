/*
 * Schedules its own object's removal on the first frame, duration seconds ahead.
 */
#include "game/combat/destroy_object.h"

#include "engine/core/world.h"

namespace mh::game {

void DestroyObjectC::onFirstFrame() { world().remove(object(), duration); }

}  // namespace mh::game
