#pragma once
// The clocks of one frame. Scaled time drives the game; unscaled time keeps running under a time
// scale of 0 (pause menus, real-time waits).
#include <cstdint>

namespace mh {

struct FrameTime {
  static constexpr float kPhysicsStep = 0.02f;     // one fixed physics step, in scaled seconds
  static constexpr float kMaxFrame = 1.0f / 3.0f;  // longest frame the game is told about
  // Sums of float frame times land a hair short of round waits (150 x 1/60 s against 2.5 s); a wait
  // is over when the clock is within this of its end.
  static constexpr double kSlack = 1e-6;

  float deltaTime = 0;          // scaled seconds since the last frame
  float unscaledDeltaTime = 0;  // real seconds since the last frame, capped at kMaxFrame
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  float timeScale = 1;
  int64_t frame = 0;  // frames stepped so far, counting the current one
};

}  // namespace mh
