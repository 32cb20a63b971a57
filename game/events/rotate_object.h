#pragma once
// Spins a prop: degrees per second about its own axes.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class RotateObjectC : public Component {
 public:
  float rotateX = 0, rotateY = 5, rotateZ = 0;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("rotateX", &RotateObjectC::rotateX).field("rotateY", &RotateObjectC::rotateY);
    d.field("rotateZ", &RotateObjectC::rotateZ);
  }
};

}  // namespace mh::game
