#pragma once
// PEDestoryTimed: a marker on particle effects with no behaviour of its own; scenes name it.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class PEDestoryTimed : public Component {
 public:
  template <class D>
  static void describe(D&) {}
};

}  // namespace mh::game
