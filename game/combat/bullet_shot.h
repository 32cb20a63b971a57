#pragma once
// An attack object that flies straight from its first frame (see bullet_flight.h).
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class BulletShotC : public Component {
 public:
  float Speed = 20.0f;
  Vec3 relativeDirection = kForward;
  float duration = 1.0f;
  std::string shooterTag = "Player";
  TemplateRef hitEffect;  // taken from the carrier at start

  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("Speed", &BulletShotC::Speed).field("relativeDirection", &BulletShotC::relativeDirection);
    d.field("duration", &BulletShotC::duration).field("shooterTag", &BulletShotC::shooterTag);
    d.field("hitEffect", &BulletShotC::hitEffect);
  }
};

}  // namespace mh::game
