#pragma once
// Scene furniture: a volume that hurts the lion on every entry.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class DamageAreaC : public Component {
 public:
  int damage = 50;  // before the lion's defence

  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("damage", &DamageAreaC::damage);
  }
};

}  // namespace mh::game
