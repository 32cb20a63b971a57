/*
 * Overwrites the object's rotation once, on the component's first frame.
 */
#include "game/combat/auto_set_rotation.h"

namespace mh::game {

void AutoSetRotation::onFirstFrame() { transform().setEulerAngles(rotationSet); }

}  // namespace mh::game
