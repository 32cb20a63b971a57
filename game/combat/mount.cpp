/*
 * Removes the whole mount object from the world, not just this component.
 */
#include "game/combat/mount.h"

#include "engine/core/world.h"

namespace mh::game {

void MountC::DestroySelf() { world().remove(object()); }

}  // namespace mh::game
