#pragma once
// The shop's pictures, made in code: a picture of every hat for its item button ("HatIcon" followed
// by the hat's name, e.g. "HatIconCrown"; "HatIconNoHat" for the bare head) and the padlock on the
// buttons of items not yet owned ("LockIcon"). All are 128 x 128, clear around the drawing.
#include "engine/render/textures.h"

namespace mh::art {

Textures::Set makeShopPictures();

}  // namespace mh::art
