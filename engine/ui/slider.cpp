/*
 * Keeps a slider's value inside its range and moves the fill and handle to match. Every change
 * goes through assign, which clamps, stores and redraws; only setValue, which dragging also uses,
 * goes on to call the bindings.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/rect_transform.h"

namespace mh {

void Slider::onCreated() {
  // A scene file sets range and value field by field, in any order: settle them once all are in.
  setRange(min_, max_);
}

float Slider::clamped(float v) const {
  if (std::isnan(v)) v = min_;
  if (wholeNumbers) v = std::round(v);
  return v < min_ ? min_ : (v > max_ ? max_ : v);
}

float Slider::normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

bool Slider::assign(float v) {
  const float next = clamped(v);
  const bool changed = next != value_;
  value_ = next;
  showValue();
  return changed;
}

void Slider::setValue(float v) {
  if (assign(v)) {
    // Works on a copy, so a binding that edits onValueChanged does not alter the list being run.
    const Bindings bindings = onValueChanged;
    invoke(bindings, Value(value_));
  }
}

void Slider::setValueWithoutNotify(float v) { assign(v); }

void Slider::setRange(float min, float max) {
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  if (wholeNumbers) {
    // The ends move inward to whole numbers: 0.5..3.7 becomes 1..3. With no whole number inside,
    // as in 0.2..0.8, both ends become 1.
    min_ = std::ceil(min_);
    max_ = std::max(min_, std::floor(max_));
  }
  assign(value_);
}

void Slider::dragTo(const UiPointer& p) {
  const float width = p.rect.size().x;
  if (width <= 0) return;
  const float t = std::clamp((p.position.x - p.rect.min.x) / width, 0.0f, 1.0f);
  setValue(min_ + t * (max_ - min_));
}

void Slider::showValue() {
  const float t = normalized();
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace mh
