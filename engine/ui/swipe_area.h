#pragma once
// A touch area that turns finger movement into look axes: each drag adds its movement, in layout
// units times `sensitivity`, to "Mouse X" (right positive) and "Mouse Y" (up positive) for the next
// frame, as a mouse would.
#include <string>

#include "engine/core/reflect.h"
#include "engine/ui/control.h"

namespace mh {

class SwipeArea : public UiControl {
 public:
  float sensitivity = 0.1f;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";

  void pointerDragged(const UiPointer& p) override;

  template <class D>
  static void describe(D& d) {
    d.field("sensitivity", &SwipeArea::sensitivity)
        .field("horizontalAxis", &SwipeArea::horizontalAxis)
        .field("verticalAxis", &SwipeArea::verticalAxis);
  }
};

}  // namespace mh
