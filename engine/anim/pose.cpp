/*
 * Looks up a bone's local transform and chains local transforms into model-space matrices.
 */
#include "engine/anim/pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mh {

const BoneTransform* Pose::bone(std::string_view name) const {
  if (!skeleton) return nullptr;
  int i = skeleton->find(name);
  return i < 0 || size_t(i) >= local.size() ? nullptr : &local[i];
}

std::vector<Mat4> Pose::modelSpace() const {
  std::vector<Mat4> out(local.size());
  for (size_t i = 0; i < local.size(); ++i) {
    Mat4 m = glm::translate(Mat4(1), local[i].position) * glm::mat4_cast(local[i].rotation);
    int parent = skeleton->bones()[i].parent;
    // The skeleton puts parents before their children, so out[parent] is already complete when a
    // child multiplies onto it.
    out[i] = parent < 0 ? m : out[parent] * m;
  }
  return out;
}

}  // namespace mh
