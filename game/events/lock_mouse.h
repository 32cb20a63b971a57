#pragma once
// LockMouseC: locks the mouse cursor to the window and hides it, for good, when it starts.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class LockMouseC : public Component {
 public:
  void onFirstFrame() override;
  template <class D>
  static void describe(D&) {}
};

}  // namespace mh::game
