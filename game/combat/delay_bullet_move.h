#pragma once
// An attack object that stands still for `delay` seconds, then flies (see bullet_flight.h).
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class DelayBulletMove : public Component {
 public:
  float delay = 1.0f;
  float speed = 20.0f;
  Vec3 relativeDirection = kForward;
  float duration = 1.0f;  // of flight, once the delay is over
  std::string shooterTag = "Player";
  TemplateRef hitEffect;  // taken from the carrier at start
  bool moving = false;

  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("delay", &DelayBulletMove::delay).field("speed", &DelayBulletMove::speed);
    d.field("relativeDirection", &DelayBulletMove::relativeDirection);
    d.field("duration", &DelayBulletMove::duration).field("shooterTag", &DelayBulletMove::shooterTag);
    d.field("hitEffect", &DelayBulletMove::hitEffect).field("moving", &DelayBulletMove::moving);
  }

 private:
  Sequence Launch();
};

}  // namespace mh::game
