#pragma once
// A small model for the animation tests. Clips set bone offsets to constants (or to their own
// sample time), so a blended pose shows the weights that made it.
//
//   Root
//   └─ Hips
//      ├─ Leg
//      └─ Spine
//         ├─ Head
//         └─ Arm
#include <string>

#include "engine/anim/model.h"

namespace mh::test {

inline BoneTransform offset(float x) { return BoneTransform{{x, 0, 0}, {1, 0, 0, 0}}; }

// Every bone of `model` set to offset(x) for the whole clip.
inline Clip& constantClip(Model& model, std::string name, float x, float length = 1, WrapMode wrap = WrapMode::Loop) {
  Clip& c = model.addClip(std::move(name), length, wrap);
  for (size_t b = 0; b < model.skeleton.size(); ++b) c.animate(int(b), [x](float) { return offset(x); });
  return c;
}

inline Model testModel(std::string name) {
  Model m;
  m.name = std::move(name);
  m.skeleton.addBone("Root");
  m.skeleton.addBone("Hips", "Root", offset(0.5f));
  m.skeleton.addBone("Leg", "Hips");
  m.skeleton.addBone("Spine", "Hips");
  m.skeleton.addBone("Head", "Spine");
  m.skeleton.addBone("Arm", "Spine");
  constantClip(m, "idle", 1);
  constantClip(m, "Walk", 3);
  constantClip(m, "Attack1", 7, 0.5f, WrapMode::Once);
  constantClip(m, "Hurt", 5, 0.4f, WrapMode::Once);
  // The root's offset is the clip's own sample time, for speed and wrap checks.
  m.addClip("Ramp", 2.0f).animate(0, [](float t) { return offset(t); });
  return m;
}

}  // namespace mh::test
