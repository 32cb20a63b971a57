/*
 * Blends a picture's colour frame by frame, with t as the progress from 0 to 1, until it reaches
 * the end colour.
 */
#include "game/events/fade_image.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace mh::game {

namespace {
Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float squaredDistance(Color a, Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void FadeImage::SetFirstColor(Color c) {
  t = 0;
  if (auto* image = object().get<Image>()) image->color = c;
}

void FadeImage::finishNow() {
  t = 1;
  if (auto* image = object().get<Image>()) image->color = endColor;
  fading = false;
}

void FadeImage::onFrame() {
  if (!fading) return;
  auto* image = object().get<Image>();
  if (!image) return;
  // Drawn before t advances, so the first frame shows startColor exactly.
  image->color = lerp(startColor, endColor, std::clamp(t, 0.0f, 1.0f));
  // With lerpSpeed 2 and frames of 0.5 seconds, t grows by 0.25 a frame.
  if (t < 1) t += world().time().deltaTime / lerpSpeed;
  if (squaredDistance(image->color, endColor) < 1e-10f) fading = false;
}

}  // namespace mh::game
