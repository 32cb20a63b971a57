#pragma once
// BulletSetParentC: an attack that rides along with its attacker (a charge, a spinning swipe): it
// hangs under the shooter so it moves and turns with it, lives `duration` seconds, and stops at a
// wall unless it penetrates.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class BulletSetParentC : public Component {
 public:
  float duration = 1.0f;
  bool penetrate = false;  // walls; the carrier's own flag is about characters
  TemplateRef hitEffect;   // taken from the carrier at start
  bool setRotation = false;
  Vec3 rotationSetTo{0};  // Euler degrees, world

  void onFirstFrame() override;
  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("duration", &BulletSetParentC::duration).field("penetrate", &BulletSetParentC::penetrate);
    d.field("hitEffect", &BulletSetParentC::hitEffect).field("setRotation", &BulletSetParentC::setRotation);
    d.field("rotationSetTo", &BulletSetParentC::rotationSetTo);
  }
};

}  // namespace mh::game
