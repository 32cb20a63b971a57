/*
 * Takes six planes out of a view-projection matrix and tests spheres, swept spheres and boxes
 * against them. Each test rejects a shape only when it lies wholly outside one plane.
 */
#include "engine/render/frustum.h"

#include <algorithm>
#include <cmath>

namespace mh {

Frustum::Frustum(const Mat4& m) {
  const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  // A point is inside when -w <= x <= w, and likewise for y and z; each sum or difference of rows
  // is one of those inequalities as a plane. Dividing by the normal's length makes the results
  // true distances, comparable with a radius.
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::intersectsSphere(Vec3 centre, float radius) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  return true;
}

bool Frustum::intersectsSweptSphere(Vec3 centre, float radius, Vec3 sweep) const {
  for (const Vec4& p : planes_) {
    const float start = glm::dot(Vec3(p), centre) + p.w;
    // Distance changes linearly along the sweep, so the larger end decides: from -5 with a gain of
    // 4.5 it reaches -0.5, which a radius of 1 keeps.
    if (std::max(start, start + glm::dot(Vec3(p), sweep)) < -radius) return false;
  }
  return true;
}

bool Frustum::intersectsBounds(const Bounds& local, const Mat4& toWorld) const {
  const Vec3 centre = Vec3(toWorld * Vec4(local.centre(), 1));
  const Vec3 half = (local.max - local.min) * 0.5f;
  // The box's half extents along world axes, so each plane test is one projection.
  const Vec3 ax = Vec3(toWorld[0]) * half.x, ay = Vec3(toWorld[1]) * half.y, az = Vec3(toWorld[2]) * half.z;
  for (const Vec4& p : planes_) {
    const Vec3 n(p);
    const float reach = std::abs(glm::dot(n, ax)) + std::abs(glm::dot(n, ay)) + std::abs(glm::dot(n, az));
    if (glm::dot(n, centre) + p.w < -reach) return false;
  }
  return true;
}

}  // namespace mh
