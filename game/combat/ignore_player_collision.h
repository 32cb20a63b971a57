#pragma once
// Scene furniture: an object that the lion passes through instead of bumping into.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class IgnorePlayerCollisionC : public Component {
 public:
  void onFirstFrame() override;

  template <class D>
  static void describe(D&) {}

 private:
  Sequence IgnoreLion();
};

}  // namespace mh::game
