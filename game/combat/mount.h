#pragma once
// MountC: a ridden animal, tagged "Mount". It cannot follow the lion to another map, so it removes
// itself when told "DestroySelf" (the teleporter and the scene-change step tell every mount).
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class MountC : public Component {
 public:
  void DestroySelf();

  template <class D>
  static void describe(D& d) {
    d.op("DestroySelf", &MountC::DestroySelf);
  }
};

}  // namespace mh::game
