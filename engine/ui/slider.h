#pragma once
// A value in [minValue, maxValue], dragged along the element's width (left is the minimum). The
// value is always inside the range: setting it clamps, and so does changing the range. A change
// calls onValueChanged with the new value (bindings without their own argument receive it).
// The optional fill and handle are child rectangles the slider moves to show the value.
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/control.h"

namespace mh {

class RectTransform;

class Slider : public UiControl {
 public:
  bool interactable = true;
  bool wholeNumbers = false;  // round to integers (a level picker, an age)
  Bindings onValueChanged;
  Handle<RectTransform> fillRect;    // stretched from the left edge to the value
  Handle<RectTransform> handleRect;  // placed at the value

  float value() const { return value_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Where the value sits in the range, 0..1 (0 when the range is empty).
  float normalized() const;

  void setValue(float v);               // clamps; calls onValueChanged if the value changed
  void setValueWithoutNotify(float v);  // clamps; no bindings (restoring a stored setting)
  void setRange(float min, float max);  // a reversed pair is put in order; re-clamps silently

  bool interactive() const override { return isEnabled() && interactable; }
  void pointerPressed(const UiPointer& p) override { dragTo(p); }
  void pointerDragged(const UiPointer& p) override { dragTo(p); }
  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("minValue", &Slider::min_)
        .field("maxValue", &Slider::max_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect);
    d.op("SetValue", &Slider::setValue);
  }

 private:
  float clamped(float v) const;
  bool assign(float v);  // true when the value changed
  void dragTo(const UiPointer& p);
  void showValue();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace mh
