#pragma once
// How attack objects fly: BulletShotC flies straight from its first frame, DelayBulletMove stands
// still for a while first. Both fly along a direction in their own frame, go after `duration`
// seconds of flight, and stop at the first wall ("Wall"-tagged collider), setting off their
// carrier's explosion when it is armed. Hits on characters are the carrier's business.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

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
