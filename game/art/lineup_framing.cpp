#include "game/art/lineup_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace mh {

void LineupFraming::frame() {
  const Vec2 screen = world().system<Ui>().screenSize();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9;
  if (aspect != framed_) frame(aspect);
}

void LineupFraming::frame(float aspect) {
  framed_ = aspect;
  const int n = int(creatures.size());
  const int cols = std::clamp(aspect < 1 ? uprightColumns : columns, 1, std::max(n, 1));
  const int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i)
    if (SceneObject* c = creatures[size_t(i)].get()) {
      const int row = i / cols, col = i % cols;
      const int inRow = std::min(cols, n - row * cols);  // a short last row is centred too
      c->transform().setPosition({(float(col) - float(inRow - 1) * 0.5f) * spacing.x, 0, float(row) * spacing.y});
    }
  // Far enough back that the grid's width fits across and its depth and height fit up the view.
  const Camera* camera = object().get<Camera>();
  const float fov = glm::radians(camera ? camera->fieldOfView : 60.0f);
  // Upright, the view has height to spare: looking down more spreads the rows up it.
  const float tilt = glm::radians(aspect < 1 ? uprightPitch : pitch);
  // A creature at the end of a row, near the camera, reaches about a place beyond its middle.
  const float halfWidth = float(cols - 1) * spacing.x * 0.5f + spacing.x;
  const float halfDepth = float(rows - 1) * spacing.y * 0.5f;
  const float halfTall = (halfDepth + spacing.y * 0.6f) * std::sin(tilt) + height * 0.6f * std::cos(tilt);
  const float across = halfWidth / (std::tan(fov * 0.5f) * aspect), up = halfTall / std::tan(fov * 0.5f);
  const float distance = std::max(across, up) + halfDepth * std::cos(tilt);
  const Vec3 focus{0, height * 0.45f, halfDepth};
  transform().setPosition(focus + Vec3(0, std::sin(tilt), -std::cos(tilt)) * distance);
  transform().lookAt(focus);
}

}  // namespace mh
