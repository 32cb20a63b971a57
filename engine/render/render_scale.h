#pragma once
// The render scale: on a slow machine the 3D scene is drawn into a smaller picture and scaled up to
// the window, while the UI stays sharp at the window's own size. The player's choice lives in the
// preferences under kRenderScaleKey as a float from 0.5 to 1.
#include <string_view>

namespace mh {

constexpr std::string_view kRenderScaleKey = "RenderScale";
constexpr float kMinRenderScale = 0.5f;
constexpr float kMaxRenderScale = 1.0f;

// The stored value made usable: clamped into range; anything but a finite number (a hand-edited or
// corrupt store) gives the full scale.
float clampRenderScale(float stored);

struct SceneSize {
  int width = 0, height = 0;
};
// The size of the scene's picture for a window of width x height at that scale: rounded, at least
// one pixel a side.
SceneSize sceneSize(int width, int height, float scale);

}  // namespace mh
