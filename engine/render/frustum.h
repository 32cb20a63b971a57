#pragma once
// The six planes of a view, for throwing away what cannot be seen before it is drawn.
#include <array>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace mh {

class Frustum {
 public:
  // From a view-projection matrix whose clip depth runs -w..w (OpenGL's convention).
  explicit Frustum(const Mat4& viewProjection);

  bool intersectsSphere(Vec3 centre, float radius) const;
  // The sphere moved along `sweep` meets the frustum somewhere on the way (a plane test on both
  // ends, so it may keep a few sweeps that pass just outside a corner, never drop one inside).
  bool intersectsSweptSphere(Vec3 centre, float radius, Vec3 sweep) const;
  // `local` bounds placed in the world by `toWorld` (rotation and scale included).
  bool intersectsBounds(const Bounds& local, const Mat4& toWorld) const;

 private:
  std::array<Vec4, 6> planes_;  // (normal, distance), normals pointing inside
};

}  // namespace mh
