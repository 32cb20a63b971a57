#pragma once
// A text label. Labels do not take touches unless asked (hitTest), so words on a button or over a
// panel never steal its clicks.
#include <cstdint>
#include <string>

#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/graphic.h"

namespace mh {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
 public:
  Text() { hitTest = false; }
  std::string text;
  FontRef font;
  int32_t fontSize = 14;  // layout units; drawn scaled with the canvas
  TextAlignment alignment = TextAlignment::TopLeft;
  bool wrap = true;  // break lines at the rectangle's width; off: one line that may overflow

  template <class D>
  static void describe(D& d) {
    d.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("hitTest", &Text::hitTest);
  }
};

}  // namespace mh

MH_ENUM_NAMES(mh::TextAlignment, "TopLeft", "Top", "TopRight", "Left", "Centre", "Right", "BottomLeft", "Bottom",
              "BottomRight");
