/*
 * Once isToRotate is set, each frame counts down, brakes, settles the spin and then turns the
 * object, in that order.
 */
#include "game/rewards/rotate_object.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/rewards/daily_reward_menu.h"
#include "game/rewards/spinner_wheel.h"

namespace mh::game {

void RotateObject::onFirstFrame() { RotationTime = world().random().range(5.0f, 12.0f); }

void RotateObject::onFrame() {
  if (!isToRotate) return;
  const float dt = world().time().deltaTime;
  if (RotationTime > 1.0f) RotationTime -= dt;
  // A speed of 12 drops to 7, then to 2, which ends the spin in that same frame.
  if (RotationTime <= 1.0f && rotateZ > kBrake) rotateZ -= kBrake;
  if (rotateZ <= kBrake && !isStopSpin) endSpin();
  transform().rotate(Vec3(rotateX, rotateY, rotateZ) * dt);
}

void RotateObject::endSpin() {
  rotateZ = 0;
  if (SpinnerWheel* wheel = SpinnerWheel::ins.get()) {
    wheel->SetScoreOnSpin(wheel->GetScore);
    wheel->CheckReward(true);
  }
  // With rotateZ now 0, the end condition holds on later frames too; without this flag each would
  // pay again.
  isStopSpin = true;
  if (DailyRewardMenu* m = menu.get()) m->FuncSpinCollectBtn();
}

}  // namespace mh::game
