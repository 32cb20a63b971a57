#include "engine/physics/capsule_sweep.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <string>

namespace mh::test {
namespace {

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The same sweep done by Bullet's general convex sweep, the reference the exact one must agree with.
std::optional<CapsuleContact> convexSweep(const UprightCapsule& moving, Vec3 motion, const UprightCapsule& still) {
  btCapsuleShape shape(moving.radius, 2 * moving.halfSegment);
  btCapsuleShape other(still.radius, 2 * still.halfSegment);
  btCollisionObject object;
  object.setCollisionShape(&other);
  object.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(still.center)));
  const btTransform from(btQuaternion::getIdentity(), bt(moving.center));
  const btTransform to(btQuaternion::getIdentity(), bt(moving.center + motion));
  btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&shape, from, to, &object, &other, object.getWorldTransform(), cb, 0);
  if (!cb.hasHit()) return std::nullopt;
  return CapsuleContact{cb.m_closestHitFraction, glm::normalize(vec(cb.m_hitNormalWorld)), vec(cb.m_hitPointWorld)};
}

UprightCapsule capsule(Vec3 center, float radius = 0.5f, float halfSegment = 0.5f) {
  return {center, radius, halfSegment};
}

TEST(UprightCapsuleSweep, AgreesWithTheGeneralConvexSweep) {
  struct Case {
    std::string name;
    UprightCapsule moving;
    Vec3 motion;
    UprightCapsule still;
    bool hits;
  };
  const Case cases[] = {
      {"head on", capsule({0, 1, 0}), {3, 0, 0}, capsule({2, 1, 0}), true},
      {"glancing", capsule({0, 1, 0}), {3, 0, 0}, capsule({2, 1, 0.7f}), true},
      {"passes beside", capsule({0, 1, 0}), {3, 0, 0}, capsule({2, 1, 1.2f}), false},
      {"stops short", capsule({0, 1, 0}), {0.5f, 0, 0}, capsule({2, 1, 0}), false},
      {"moves away", capsule({1.2f, 1, 0}), {1, 0, 0}, capsule({0, 1, 0}), false},
      {"falls onto the head", capsule({0.2f, 4, 0}), {0, -3, 0}, capsule({0, 1, 0}), true},
      {"drops onto the top edge", capsule({-1.5f, 3.5f, 0}), {2, -2, 0}, capsule({0, 1, 0}), true},
      {"rises into one above", capsule({0, 1, 0}), {0, 3, 0}, capsule({0.3f, 4, 0.3f}), true},
      {"falls past alongside", capsule({1.1f, 5, 0}), {0, -8, 0}, capsule({0, 1, 0}), false},
      {"climbs across the side", capsule({-3, 0.5f, 0.1f}), {6, 1, 0}, capsule({0, 1, 0}), true},
      {"small into tall", capsule({-2, 3, 1}, 0.3f, 0.2f), {3, -0.5f, -1}, capsule({0, 1, 0}, 1, 2), true},
      {"tall onto small", capsule({0.5f, 6, 0}, 1, 2), {-0.5f, -4, 0}, capsule({0, 1, 0}, 0.3f, 0.2f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto exact = sweepUprightCapsules(c.moving, c.motion, c.still);
    const auto reference = convexSweep(c.moving, c.motion, c.still);
    ASSERT_EQ(bool(reference), c.hits);  // the table itself is right
    if (!c.hits) {
      // Moving away from a touch is the only miss the exact sweep may report, at the start.
      EXPECT_TRUE(!exact || (exact->fraction == 0 && glm::dot(exact->normal, c.motion) > 0));
      continue;
    }
    ASSERT_TRUE(exact);
    const float length = glm::length(c.motion);
    // The general sweep stops within a millimetre short of the touch.
    EXPECT_NEAR(exact->fraction * length, reference->fraction * length, 2e-3f);
    EXPECT_GT(glm::dot(exact->normal, reference->normal), 0.999f);
    EXPECT_NEAR(glm::length(exact->normal), 1, 1e-5f);
    EXPECT_LT(glm::dot(exact->normal, c.motion), 0);  // it meets the capsule head on, not from behind
    // Side by side the contact may lie anywhere along the shared height; at a cap it is one point.
    if (std::abs(exact->normal.y) > 0.05f) {
      EXPECT_LT(glm::distance(exact->point, reference->point), 0.01f);
    }
  }
}

TEST(UprightCapsuleSweep, FirstTouchAndTouchingAtTheStart) {
  // Side by side, 3 apart, radii 0.5: they meet after 2 of the 3 units.
  auto hit = sweepUprightCapsules(capsule({0, 1, 0}), {3, 0, 0}, capsule({3, 1, 0}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->fraction, 2.0f / 3, 1e-6f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-6f);
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-5f);
  EXPECT_NEAR(hit->point.y, 1, 1e-5f);

  // Landing squarely on a head: bottom cap on top cap.
  hit = sweepUprightCapsules(capsule({0, 5, 0}), {0, -4, 0}, capsule({0, 1, 0}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->fraction * 4, 2, 1e-5f);  // axis ends 1 apart at centers 2 apart
  EXPECT_NEAR(hit->normal.y, 1, 1e-6f);
  EXPECT_NEAR(hit->point.y, 2, 1e-5f);

  // Already touching or overlapping: a touch at the start, whichever way the motion goes.
  for (Vec3 motion : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 0)}) {
    hit = sweepUprightCapsules(capsule({0.9f, 1, 0}), motion, capsule({0, 1, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->fraction, 0);
    EXPECT_NEAR(hit->normal.x, 1, 1e-6f);
  }
  // One inside the other on the same axis: parted vertically.
  hit = sweepUprightCapsules(capsule({0, 1.2f, 0}), {1, 0, 0}, capsule({0, 1, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->normal, Vec3(0, 1, 0));
}

}  // namespace
}  // namespace mh::test
