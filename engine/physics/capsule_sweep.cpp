#include "engine/physics/capsule_sweep.h"

#include <algorithm>
#include <cmath>

namespace mh {

namespace {

using DVec3 = glm::dvec3;

// Smaller root t of |p + t v| = r, if the motion reaches that distance at all.
bool entry(DVec3 p, DVec3 v, double r, double& t) {
  const double a = glm::dot(v, v);
  if (a < 1e-18) return false;
  const double b = glm::dot(p, v);
  const double disc = b * b - a * (glm::dot(p, p) - r * r);
  if (disc < 0) return false;
  t = (-b - std::sqrt(disc)) / a;
  return true;
}

}  // namespace

std::optional<CapsuleContact> sweepUprightCapsules(const UprightCapsule& moving, Vec3 motion,
                                                   const UprightCapsule& still) {
  const DVec3 d0 = DVec3(moving.center) - DVec3(still.center);  // `moving` seen from `still`
  const DVec3 m(motion);
  const double reach = double(moving.radius) + double(still.radius);
  const double span =
      double(moving.halfSegment) + double(still.halfSegment);  // axes overlap in height when |dy| <= span

  // Distance between the axes: horizontal, or to the nearer end pair once they no longer overlap.
  auto axisGap = [&](DVec3 d) {
    const double over = std::abs(d.y) - span;
    return DVec3(d.x, over > 0 ? over : 0.0, d.z);
  };

  // Most capsules a sweep is tested against are never within reach across the ground, whatever the
  // height: the nearest the axes come horizontally along the motion settles those at once.
  const double mh2 = m.x * m.x + m.z * m.z;
  const double along = mh2 > 0 ? std::clamp(-(d0.x * m.x + d0.z * m.z) / mh2, 0.0, 1.0) : 0.0;
  const double nx = d0.x + along * m.x, nz = d0.z + along * m.z;
  if (nx * nx + nz * nz > (reach + 1e-6) * (reach + 1e-6)) return std::nullopt;

  double t = -1;
  if (glm::length(axisGap(d0)) <= reach) {
    t = 0;
  } else {
    // The distance along the motion is convex, so its first root is the earliest of the roots of
    // the three pieces (side by side, above, below) that lie where their piece holds.
    const double eps = 1e-9;
    double best = 2;
    double r;
    if (entry(DVec3(d0.x, 0, d0.z), DVec3(m.x, 0, m.z), reach, r) && r >= 0 && r < best &&
        std::abs(d0.y + r * m.y) <= span + eps)
      best = r;
    if (entry(DVec3(d0.x, d0.y - span, d0.z), m, reach, r) && r >= 0 && r < best && d0.y + r * m.y >= span - eps)
      best = r;
    if (entry(DVec3(d0.x, d0.y + span, d0.z), m, reach, r) && r >= 0 && r < best && d0.y + r * m.y <= -span + eps)
      best = r;
    if (best > 1) return std::nullopt;
    t = best;
  }

  const DVec3 d = d0 + t * m;
  const double hs = still.halfSegment, hm = moving.halfSegment;
  DVec3 axis(0);  // nearest point of the still axis, relative to its center
  DVec3 n;
  if (d.y > span) {
    axis.y = hs;
    n = DVec3(d.x, d.y - span, d.z);
  } else if (d.y < -span) {
    axis.y = -hs;
    n = DVec3(d.x, d.y + span, d.z);
  } else {
    // Side by side: any height both axes share is nearest; take the middle of that range.
    axis.y = (std::max(-hs, d.y - hm) + std::min(hs, d.y + hm)) / 2;
    n = DVec3(d.x, 0, d.z);
  }
  const double len = glm::length(n);
  n = len > 1e-9 ? n / len : DVec3(0, d.y >= 0 ? 1 : -1, 0);  // one inside the other: part them vertically

  CapsuleContact c;
  c.fraction = float(t);
  c.normal = Vec3(n);
  c.point = Vec3(DVec3(still.center) + axis + n * double(still.radius));
  return c;
}

}  // namespace mh
