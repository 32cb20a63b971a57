#pragma once
// A part of an attack template: removes the attack a while after it starts.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class DestroyObjectC : public Component {
 public:
  float duration = 1.5f;

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("duration", &DestroyObjectC::duration);
  }
};

}  // namespace mh::game
