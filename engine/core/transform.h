#pragma once
// Position, rotation and scale of a scene object relative to its parent, with world-space views.
#include "engine/core/math.h"

namespace mh {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  // Local (relative to the parent)
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

  // World
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  // Moves by `offset`, read in this object's own axes (Self) or in world axes.
  void translate(Vec3 offset, Space space = Space::Self);
  // Turns by Euler angles (degrees) about this object's own axes (Self) or the world axes.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  // Turns so that forward points at `target`, with up as close to `up` as possible.
  void lookAt(Vec3 target, Vec3 up = kUp);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  // Grows on every change of this transform (not of its parents); physics uses it to notice moves
  // made by game code.
  uint64_t changes() const { return changes_; }
  // Changes whenever the world pose may have: this transform, a parent or the parent chain itself
  // changed. Equal stamps mean the same world pose (stamps are never reused in a process).
  uint64_t worldStamp() const { return cached().stamp; }

  SceneObject& object() const { return *owner_; }
  // To be called when an object changes parents: world poses may have changed without any
  // transform being set.
  static void hierarchyChanged();

 private:
  // The world pose, worked out once per change of the chain above it. Each value is derived from
  // the parent's by the same arithmetic as without a cache, so results are bit for bit the same.
  struct WorldCache {
    uint64_t epoch = 0;  // the change epoch this cache was last checked in
    uint64_t stamp = 0;  // 0: never worked out
    uint64_t localChanges = 0;
    const Transform* parent = nullptr;
    uint64_t parentStamp = 0;
    Mat4 matrix{1};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool matrixValid = false;
    bool inverseValid = false;
    Mat4 inverse{1};
  };
  const WorldCache& cached() const;
  const Mat4& matrix() const;  // the world matrix, worked out on first use after a change
  const Transform* parentTransform() const;
  mutable WorldCache cache_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  uint64_t changes_ = 0;
  SceneObject* owner_;
};

}  // namespace mh
