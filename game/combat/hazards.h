#pragma once
// Scene furniture about the lion: a volume that hurts it on every entry, and an object that the
// lion passes through instead of bumping into.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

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

class IgnorePlayerCollisionC : public Component {
 public:
  void onFirstFrame() override;

  template <class D>
  static void describe(D&) {}

 private:
  Sequence IgnoreLion();
};

}  // namespace mh::game
