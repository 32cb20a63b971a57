#pragma once
// What the UI draws: a picture, a raw texture or a text label. Each carries a colour (multiplied
// into what it draws; alpha 0 is invisible but still takes touches) and a hit-test flag: a graphic
// with the flag set catches touches inside its rectangle, one without lets them through to what is
// below.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace mh {

class Graphic : public Component {
 public:
  Color color;
  bool hitTest = true;
};

}  // namespace mh
