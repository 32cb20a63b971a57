#include "game/art/snowfall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"

namespace mh {

namespace {
float wrap01(float v) { return v - std::floor(v); }
}  // namespace

void Snowfall::onCreated() {
  const int count = std::clamp(flakes, 0, 2000);
  flakes_.clear();
  flakes_.reserve(size_t(count));
  // A generator of its own: the look of the snow must not shift the game's draws (spawn points,
  // damage rolls), which replays depend on.
  Random random(uint64_t(count) * 7919u + 17u);
  for (int i = 0; i < count; ++i)
    flakes_.push_back(
        {random.range(0.0f, 1.0f), random.range(0.0f, 1.0f), random.range(0.4f, 1.6f), random.range(0.0f, 6.2832f)});
}

void Snowfall::onFrame() {
  const float dt = world().time().deltaTime;
  float slide = 0;
  if (const SceneObject* camera = world().findWithTag("MainCamera")) {
    const float yaw = camera->transform().eulerAngles().y;
    if (haveYaw_ && fieldOfView > 0) {
      float turn = yaw - lastYaw_;
      if (turn > 180) turn -= 360;
      if (turn < -180) turn += 360;
      slide = -turn / fieldOfView;
    }
    lastYaw_ = yaw;
    haveYaw_ = true;
  }
  for (Flake& f : flakes_) {
    f.y = wrap01(f.y + fallSpeed * f.depth * dt);
    f.phase += dt * (0.8f + 0.5f * f.depth);
    f.x = wrap01(f.x + slide * f.depth);
  }
}

// Under the UI: the snow falls in the scene, not on the HUD or the dialogue box.
void Snowfall::onGui() {
  Gui& gui = world().system<Gui>();
  const float w = float(gui.screenWidth()), h = float(gui.screenHeight());
  const float scale = h / 720.0f;
  for (const Flake& f : flakes_) {
    const float s = flakeSize * f.depth * scale;
    const float x = wrap01(f.x + sway * std::sin(f.phase)) * w;
    gui.texture({x - s / 2, f.y * h - s / 2, s, s}, texture, GuiLayer::UnderUi);
  }
}

}  // namespace mh
