#pragma once
// TextDialogue: one page of the framework's dialogue box, up to four lines.
#include <string>

#include "engine/core/reflect.h"

namespace mh::game {

struct TextDialogue {
  std::string textLine1, textLine2, textLine3, textLine4;

  template <class D>
  static void describe(D& d) {
    d.field("textLine1", &TextDialogue::textLine1).field("textLine2", &TextDialogue::textLine2);
    d.field("textLine3", &TextDialogue::textLine3).field("textLine4", &TextDialogue::textLine4);
  }
};

}  // namespace mh::game
