#pragma once
// A model's bones: named, in a hierarchy, each with its rest transform relative to its parent.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mh {

// A bone's transform relative to its parent bone (or to the model, for a root bone).
struct BoneTransform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  bool operator==(const BoneTransform&) const = default;
};

struct Bone {
  std::string name;
  int parent = -1;  // index of the parent bone, -1 for a root
  BoneTransform rest;
};

class Skeleton {
 public:
  // Adds a bone under `parent` (empty: a root) and returns its index. Parents therefore always come
  // before their children. An unknown parent or a repeated name is a programming error.
  int addBone(std::string name, std::string_view parent = {}, BoneTransform rest = {});

  int find(std::string_view name) const;  // -1 when there is no such bone
  const std::vector<Bone>& bones() const { return bones_; }
  size_t size() const { return bones_.size(); }
  // Marks `bone` and, with `recursive`, every bone under it.
  void markSubtree(int bone, bool recursive, std::vector<bool>& marks) const;

 private:
  std::vector<Bone> bones_;
};

}  // namespace mh
