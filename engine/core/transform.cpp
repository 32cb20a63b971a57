/*
 * Derives world poses from local position, rotation and scale, and caches them per transform.
 * Local setters store a value and advance a process-wide epoch; cached() compares against it and
 * recalculates only if this transform, its parent link or the parent's stamp has changed. World
 * setters convert into the parent's space and end in the local setters, so their changes are
 * noticed the same way. Matrices and inverses are built on demand.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"

namespace mh {

const Transform* Transform::parentTransform() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

namespace {
// Hands out world stamps. Transforms are used from the main thread only.
uint64_t lastStamp = 0;
// Moves on with every change to any transform or parent link. A cache checked in the current epoch
// is known to be up to date without walking the chain above it again.
uint64_t poseEpoch = 1;
}  // namespace

// Local values stay the same on reparenting, so only the epoch moves; cached() then notices the
// different parent.
void Transform::hierarchyChanged() { ++poseEpoch; }

const Transform::WorldCache& Transform::cached() const {
  if (cache_.epoch == poseEpoch) return cache_;
  const Transform* p = parentTransform();
  const WorldCache* up = p ? &p->cached() : nullptr;
  // Real stamps start at 1, so 0 can stand for having no parent.
  const uint64_t parentStamp = up ? up->stamp : 0;
  WorldCache& c = cache_;
  c.epoch = poseEpoch;
  // When an unrelated object moved, the epoch differs but none of these do, so pose, stamp and any
  // built matrices are kept.
  if (c.stamp != 0 && c.localChanges == changes_ && c.parent == p && c.parentStamp == parentStamp) return c;
  if (up) {
    c.position = Vec3(p->matrix() * Vec4(localPosition_, 1));
    c.rotation = up->rotation * localRotation_;
    // Multiplied per axis without regard to rotation; a skew from a rotated child under an uneven
    // scale shows only in the matrix.
    c.scale = up->scale * localScale_;
  } else {
    c.position = localPosition_;
    c.rotation = localRotation_;
    c.scale = localScale_;
  }
  c.matrixValid = c.inverseValid = false;  // worked out when asked for: most readers want the pose
  c.localChanges = changes_;
  c.parent = p;
  c.parentStamp = parentStamp;
  c.stamp = ++lastStamp;
  return c;
}

const Mat4& Transform::matrix() const {
  const WorldCache& c = cached();
  if (!c.matrixValid) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (1, 0, 0), the local point (3, 0, 0) lands at (7, 0, 0).
    const Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    const Transform* p = parentTransform();
    cache_.matrix = p ? p->matrix() * local : local;
    cache_.matrixValid = true;
  }
  return cache_.matrix;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  ++changes_;
  ++poseEpoch;
}
void Transform::setLocalRotation(Quat q) {
  // Keeps the stored rotation at unit length, so repeated small turns don't build up rounding
  // drift.
  localRotation_ = glm::normalize(q);
  ++changes_;
  ++poseEpoch;
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  ++changes_;
  ++poseEpoch;
}

Mat4 Transform::localToWorld() const { return matrix(); }

Mat4 Transform::worldToLocal() const {
  // Must come before the flag is read, since refreshing the cache is what clears inverseValid
  // after a change.
  const Mat4& m = matrix();
  if (!cache_.inverseValid) {
    cache_.inverse = glm::inverse(m);
    cache_.inverseValid = true;
  }
  return cache_.inverse;
}

// A root's world pose is its local one (the cache would hold the same values).
Vec3 Transform::position() const { return owner_->parent() ? cached().position : localPosition_; }
Quat Transform::rotation() const { return owner_->parent() ? cached().rotation : localRotation_; }
Vec3 Transform::lossyScale() const { return owner_->parent() ? cached().scale : localScale_; }

void Transform::setPosition(Vec3 p) {
  const Transform* parent = parentTransform();
  setLocalPosition(parent ? parent->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
  const Transform* parent = parentTransform();
  setLocalRotation(parent ? glm::inverse(parent->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::translate(Vec3 offset, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat turn = quatFromEuler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * turn);
  else
    setRotation(turn * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = angleAxis(degrees, axis);
  // Turning 180 degrees about the y axis through (1, 0, 0) takes an object from (3, 0, 0) to (-1,
  // 0, 0): its offset (2, 0, 0) becomes (-2, 0, 0).
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
  const Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is left alone.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, up));
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }

}  // namespace mh
