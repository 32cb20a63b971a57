#pragma once
// A clip: a named motion of some of a model's bones over `length` seconds. Each channel is a
// function of time that gives one bone's transform relative to its parent; clips may be procedural
// (a sine swing) or sampled from keys, the mixer does not care.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"

namespace mh {

enum class WrapMode {
  Loop,   // starts again at the end
  Once,   // stops playing at the end
  Clamp,  // holds its last pose and keeps playing
};

using BoneSampler = std::function<BoneTransform(float time)>;

struct ClipChannel {
  int bone = -1;
  BoneSampler sample;
};

struct Clip {
  std::string name;
  float length = 1;  // seconds
  WrapMode wrap = WrapMode::Loop;
  std::vector<ClipChannel> channels;

  Clip& animate(int bone, BoneSampler sampler) {
    channels.push_back({bone, std::move(sampler)});
    return *this;
  }
};

// The time within [0, length] at which a state at `time` samples its clip.
float clipSampleTime(float time, float length, WrapMode wrap);

}  // namespace mh
