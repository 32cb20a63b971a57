#pragma once
// ShowTip: a tip picture at the bottom right of the screen; "h" hides and shows it.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class ShowTip : public Component {
 public:
  TextureRef tip;
  bool show = true;
  void onFrame() override;
  void onGui() override;
  template <class D>
  static void describe(D& d) {
    d.field("tip", &ShowTip::tip).field("show", &ShowTip::show);
  }
};

}  // namespace mh::game
