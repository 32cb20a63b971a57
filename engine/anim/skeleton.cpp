/*
 * Stores bones in a flat array in which a parent's index is lower than its children's. addBone()
 * keeps that order by requiring the parent to exist already, and markSubtree() relies on it.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/fault.h"

namespace mh {

int Skeleton::addBone(std::string name, std::string_view parent, BoneTransform rest) {
  if (find(name) >= 0) animFault("bone \"" + name + "\" is added twice");
  int parentIndex = -1;
  if (!parent.empty()) {
    parentIndex = find(parent);
    if (parentIndex < 0) animFault("bone \"" + name + "\" names an unknown parent \"" + std::string(parent) + "\"");
  }
  bones_.push_back({std::move(name), parentIndex, rest});
  return int(bones_.size()) - 1;
}

int Skeleton::find(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return int(i);
  return -1;
}

void Skeleton::markSubtree(int bone, bool recursive, std::vector<bool>& marks) const {
  // Marks from earlier calls survive the resize, so calls add up.
  marks.resize(bones_.size(), false);
  // Kept apart from marks, so a bone marked alone by an earlier call does not pull in its children
  // now.
  std::vector<bool> under(bones_.size(), false);
  under[bone] = true;
  // Children come after their parents, so one forward pass reaches every descendant.
  if (recursive)
    for (size_t i = bone + 1; i < bones_.size(); ++i)
      if (bones_[i].parent >= 0 && under[bones_[i].parent]) under[i] = true;
  for (size_t i = 0; i < bones_.size(); ++i)
    if (under[i]) marks[i] = true;
}

}  // namespace mh
