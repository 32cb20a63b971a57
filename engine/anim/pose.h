#pragma once
// A model's pose at one moment: every bone's transform relative to its parent. Whatever animates a
// model (clip animation, a state-machine animator) offers its blended pose as a PoseSource; the
// renderer finds one on the object and draws the model's parts at the bones.
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"

namespace mh {

struct Pose {
  const Skeleton* skeleton = nullptr;
  std::vector<BoneTransform> local;  // by bone index

  // The bone's local transform, or null when the model has no such bone.
  const BoneTransform* bone(std::string_view name) const;
  // Each bone's transform relative to the model's own origin, by bone index.
  std::vector<Mat4> modelSpace() const;
};

class PoseSource {
 public:
  virtual ~PoseSource() = default;
  // The pose as of the last animation advance; a model-less source gives an empty pose.
  virtual const Pose& pose() = 0;
};

}  // namespace mh
