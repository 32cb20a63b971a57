#pragma once
// Exact sweep of one upright capsule against another. Both axes are vertical segments, so their
// distance is that of two circles in the ground plane combined with the gap between their height
// ranges, and the first touch is the earliest root of a few quadratics. Character movers meet each
// other all the time; this answers in a few dozen operations what a general convex sweep needs
// thousands for.
#include <optional>

#include "engine/core/math.h"

namespace mh {

struct UprightCapsule {
  Vec3 center{0};  // middle of the axis
  float radius = 0;
  float halfSegment = 0;  // half the axis, caps excluded
};

struct CapsuleContact {
  float fraction = 0;  // of the motion at the first touch; 0 when they touch already
  Vec3 normal{0};      // unit, from `still` towards `moving`
  Vec3 point{0};       // on the surface of `still`
};

// Where `moving`, travelling by `motion`, first touches `still`; empty when it does not within the
// motion. Touching at the start counts, whichever way the motion goes.
std::optional<CapsuleContact> sweepUprightCapsules(const UprightCapsule& moving, Vec3 motion,
                                                   const UprightCapsule& still);

}  // namespace mh
