#pragma once
// An on-screen stick. A finger that goes down on it pulls the stick from the centre of its
// rectangle; the offset, divided by `radius` and held inside the unit circle, drives two input axes
// (right and up positive, -1..1). Letting go, or the stick being hidden, returns both to 0.
// The optional knob is moved to show where the stick is.
#include <string>

#include "engine/core/reflect.h"
#include "engine/ui/control.h"

namespace mh {

class RectTransform;

class VirtualJoystick : public UiControl {
 public:
  float radius = 60;  // layout units from the centre to full deflection
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  Handle<RectTransform> knob;

  Vec2 value() const { return value_; }

  void pointerPressed(const UiPointer& p) override { pull(p); }
  void pointerDragged(const UiPointer& p) override { pull(p); }
  void pointerReleased(const UiPointer&) override { centre(); }
  void pointerCancelled() override { centre(); }
  void onDisabled() override { centre(); }

  template <class D>
  static void describe(D& d) {
    d.field("radius", &VirtualJoystick::radius)
        .field("horizontalAxis", &VirtualJoystick::horizontalAxis)
        .field("verticalAxis", &VirtualJoystick::verticalAxis)
        .field("knob", &VirtualJoystick::knob);
  }

 private:
  void pull(const UiPointer& p);
  void centre();
  void show(Vec2 v);

  Vec2 value_{0, 0};
};

}  // namespace mh
