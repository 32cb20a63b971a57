/*
 * Turns a state's running time into a sample time, wrapping loops and clamping the other modes.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace mh {

float clipSampleTime(float time, float length, WrapMode wrap) {
  if (wrap == WrapMode::Loop) {
    float t = std::fmod(time, length);
    // fmod keeps the sign of time: at length 1, -0.25 stays -0.25 and becomes 0.75 here.
    return t < 0 ? t + length : t;
  }
  return std::clamp(time, 0.0f, length);
}

}  // namespace mh
