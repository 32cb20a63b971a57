#pragma once
// A picture, optionally only partly drawn: `fill` is the drawn fraction (a health bar, a star
// rating). It is kept exactly as set, so game code can read back what it wrote; only drawing clamps
// it to 0..1.
#include <algorithm>

#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/graphic.h"

namespace mh {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  TextureRef sprite;  // none: a plain rectangle in `color`
  float fill = 1;
  FillMethod fillMethod = FillMethod::Horizontal;  // from the left, from the bottom, clockwise from the top

  // A fraction computed as 0 / 0 (a bar with no maximum) is NaN: it draws as empty.
  float drawnFill() const { return fill > 0 ? std::min(fill, 1.0f) : 0.0f; }

  template <class D>
  static void describe(D& d) {
    d.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fill", &Image::fill)
        .field("fillMethod", &Image::fillMethod)
        .field("hitTest", &Image::hitTest);
  }
};

}  // namespace mh

MH_ENUM_NAMES(mh::FillMethod, "Horizontal", "Vertical", "Radial");
