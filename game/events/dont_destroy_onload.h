#pragma once
// Keeps its object across scene loads.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class DontDestroyOnloadC : public Component {
 public:
  void onCreated() override { object().keepAcrossLoads(); }
  template <class D>
  static void describe(D&) {}
};

}  // namespace mh::game
