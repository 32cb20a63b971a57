#pragma once
// FadeImage: fades a picture's colour from `startColor` to `endColor` in `lerpSpeed` seconds of
// game time. The fade step of an event adds it and starts it.
//
// The type and field names are bound by scene files; keep them as they are.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class FadeImage : public Component {
 public:
  bool fading = false;
  Color startColor{1, 1, 1, 1};
  Color endColor{0, 0, 0, 1};
  float lerpSpeed = 1.0f;
  float t = 0;

  void SetFirstColor(Color c);
  // Lands on `endColor` at once (a skipped event).
  void finishNow();

  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("fading", &FadeImage::fading).field("startColor", &FadeImage::startColor);
    d.field("endColor", &FadeImage::endColor).field("lerpSpeed", &FadeImage::lerpSpeed).field("t", &FadeImage::t);
  }
};

}  // namespace mh::game
