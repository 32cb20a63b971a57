/*
 * Turns a stored scale and a window size into the pixel size of the scene's picture.
 */
#include "engine/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace mh {

float clampRenderScale(float stored) {
  // NaN must be caught first: std::clamp compares with < and would hand it back.
  if (!std::isfinite(stored)) return kMaxRenderScale;
  return std::clamp(stored, kMinRenderScale, kMaxRenderScale);
}

SceneSize sceneSize(int width, int height, float scale) {
  const float s = clampRenderScale(scale);
  return {std::max(1, int(std::lround(float(width) * s))), std::max(1, int(std::lround(float(height) * s)))};
}

}  // namespace mh
