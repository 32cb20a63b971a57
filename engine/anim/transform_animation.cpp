/*
 * Swings an object's local scale and rotation away from rest and back, one named state at a time.
 * play() records the rest transform and restarts the clock, onFrame() turns the elapsed time into
 * a swing from 0 to 1, and pose() applies it relative to rest. A current_ of -1 means that nothing
 * plays.
 */
#include "engine/anim/transform_animation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace mh {

namespace {
constexpr float kPi = 3.14159265f;
}

bool TransformAnimation::play(std::string_view name) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name != name) continue;
    // Rest is recorded only when idle; switching states in mid-swing would otherwise take the
    // swung transform for rest.
    if (current_ < 0) {
      restScale_ = transform().localScale();
      restRotation_ = transform().localRotation();
    }
    current_ = int(i);
    time_ = 0;
    return true;
  }
  Log::line("TransformAnimation on " + object().path() + " has no state \"" + std::string(name) + "\"");
  return false;
}

void TransformAnimation::stop() {
  if (current_ < 0) return;
  // Cleared first so that pose() takes its rest branch, where the swing is ignored.
  current_ = -1;
  pose(0);
}

std::string_view TransformAnimation::currentState() const {
  return current_ >= 0 ? std::string_view(states[size_t(current_)].name) : std::string_view();
}

void TransformAnimation::onFirstFrame() {
  if (!playOnStart.empty()) play(playOnStart);
}

void TransformAnimation::onFrame() {
  if (current_ < 0) return;
  const TransformMotion& m = states[size_t(current_)];
  time_ += world().time().unscaledDeltaTime;
  // A length of 0 or less counts as 1 second, which keeps fmod and the division defined.
  const float length = m.length > 0 ? m.length : 1;
  if (!m.loop && time_ >= length) {
    stop();
    return;
  }
  // Out from rest and back in one swing, smoothly at both ends.
  const float phase = std::fmod(time_, length) / length;
  // Phase 0 gives 0, 0.25 gives 0.5, 0.5 gives the full 1, and the swing falls back to 0 towards
  // phase 1.
  pose(0.5f - 0.5f * std::cos(2 * kPi * phase));
}

void TransformAnimation::pose(float swing) {
  const TransformMotion* m = current_ >= 0 ? &states[size_t(current_)] : nullptr;
  if (!m) {
    transform().setLocalScale(restScale_);
    transform().setLocalRotation(restRotation_);
    return;
  }
  // A scale of 0.2 on an axis makes it 1.2 times its rest size at full swing.
  transform().setLocalScale(restScale_ * (Vec3(1) + m->scale * swing));
  transform().setLocalRotation(restRotation_ * quatFromEuler(m->turn * swing));
}

}  // namespace mh
