#pragma once
// Snowfall: falling snow drawn over the 3D view, under the UI, as soft flakes in the GUI pass. Cheap on purpose (a
// few hundred textured quads, no objects, no physics): each flake falls at its own pace, sways, and
// slides sideways when the main camera turns, so the snow seems to hang in the air rather than on
// the lens. Flakes nearer the viewer are larger and faster.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh {

class Snowfall : public Component {
 public:
  int32_t flakes = 220;
  float fallSpeed = 0.12f;  // screen heights a second for a middling flake
  float flakeSize = 7;      // pixels at a 720-pixel-high screen, for a middling flake
  float sway = 0.012f;      // screen widths either way
  float fieldOfView = 60;   // degrees of turn that slide a flake across the whole screen
  TextureRef texture{"Snowflake"};

  void onCreated() override;
  void onFrame() override;
  void onGui() override;

  struct Flake {
    float x, y;   // 0..1 across and down the screen
    float depth;  // 0.4 far .. 1.6 near
    float phase;
  };
  const std::vector<Flake>& flakesNow() const { return flakes_; }

  template <class D>
  static void describe(D& d) {
    d.field("flakes", &Snowfall::flakes).field("fallSpeed", &Snowfall::fallSpeed);
    d.field("flakeSize", &Snowfall::flakeSize).field("sway", &Snowfall::sway);
    d.field("fieldOfView", &Snowfall::fieldOfView).field("texture", &Snowfall::texture);
  }

 private:
  std::vector<Flake> flakes_;
  float lastYaw_ = 0;
  bool haveYaw_ = false;
};

}  // namespace mh
