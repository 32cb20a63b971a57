#pragma once
// How an immediate-mode label looks: font, size, normal text colour, where the text sits in its
// rectangle and whether it wraps. A plain record, so scene files configure it on any component.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh {

enum class GuiAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct GuiStyle {
  FontRef font;
  int32_t fontSize = 14;  // pixels
  Color textColor;        // the normal (not hovered, not pressed) colour
  GuiAlignment alignment = GuiAlignment::TopLeft;
  bool wordWrap = false;

  bool operator==(const GuiStyle&) const = default;

  template <class D>
  static void describe(D& d) {
    d.field("font", &GuiStyle::font)
        .field("fontSize", &GuiStyle::fontSize)
        .field("textColor", &GuiStyle::textColor)
        .field("alignment", &GuiStyle::alignment)
        .field("wordWrap", &GuiStyle::wordWrap);
  }
};

}  // namespace mh

MH_ENUM_NAMES(mh::GuiAlignment, "TopLeft", "Top", "TopRight", "Left", "Centre", "Right", "BottomLeft", "Bottom",
              "BottomRight");
