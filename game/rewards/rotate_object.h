#pragma once
// RotateObject: turns the prize wheel. A spin runs at full speed for a random time, then brakes by
// 5 degrees per second every frame (so the braking time follows the frame rate, as intended) and
// ends once the speed is down to 5: the wheel pays what its pointer passed last and the free spin
// is used up. The end comes once per wheel; another spin needs the scene loaded again. Field and
// operation names are bound by scene files: keep their spelling.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class DailyRewardMenu;

class RotateObject : public Component {
 public:
  static constexpr float kBrake = 5.0f;  // degrees per second taken off per frame

  float rotateX = 0, rotateY = 5, rotateZ = 0;  // degrees per second about the own axes; z spins
  float RotationTime = 0;                       // seconds left before braking begins, plus one
  bool isToRotate = false;
  bool isStopSpin = false;
  Handle<DailyRewardMenu> menu;

  void RotateNowFunc(bool yes) { isToRotate = yes; }

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("rotateX", &RotateObject::rotateX).field("rotateY", &RotateObject::rotateY);
    d.field("rotateZ", &RotateObject::rotateZ).field("RotationTime", &RotateObject::RotationTime);
    d.field("isToRotate", &RotateObject::isToRotate).field("isStopSpin", &RotateObject::isStopSpin);
    d.field("menu", &RotateObject::menu);
    d.op("RotateNowFunc", &RotateObject::RotateNowFunc);
  }

 private:
  void endSpin();
};

}  // namespace mh::game
