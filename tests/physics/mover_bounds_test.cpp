// A mover's broadphase box is kept larger than its capsule and moved only when the capsule leaves
// it. Whatever the box, what queries and other movers see must be the capsule where it is now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tests/physics/fixture.h"

namespace mh::test {
namespace {

constexpr float kRadius = 0.5f;  // the fixture's movers: radius 0.5, height 2, feet at y = 0
constexpr float kHalfSegment = 0.5f;

// A crowd of movers on a floor, walking on random headings, some of them into each other.
struct Crowd {
  World world;
  Physics& physics = world.system<Physics>();
  Random random{11};
  std::vector<CharacterMover*> movers;

  explicit Crowd(int count) {
    floorBox(world);
    for (int i = 0; movers.size() < size_t(count); ++i) {
      const Vec3 at(random.range(-8.0f, 8.0f), 0, random.range(-8.0f, 8.0f));
      if (std::all_of(movers.begin(), movers.end(), [&](CharacterMover* m) { return spacing(*m, at) > 1.2f; }))
        movers.push_back(&mover(world, "M" + std::to_string(i), at));
    }
    world.step(0.02f);
  }
  static Vec3 feet(const CharacterMover& m) { return m.object().transform().position(); }
  static float spacing(const CharacterMover& m, Vec3 at) {
    const Vec3 d = feet(m) - at;
    return std::hypot(d.x, d.z);
  }
  void walk() {
    for (CharacterMover* m : movers) {
      const float heading = random.range(0.0f, 6.2831853f);
      const float stride = random.range(0.0f, 0.3f);
      m->move({std::cos(heading) * stride, -0.01f, std::sin(heading) * stride});
    }
    world.step(0.02f);
  }

  // The movers whose capsules the sphere touches, worked out from their transforms alone.
  std::vector<Collider*> touching(Vec3 center, float radius) const {
    std::vector<Collider*> out;
    for (CharacterMover* m : movers) {
      const Vec3 mid = feet(*m) + Vec3(0, 1, 0);
      const float y = std::clamp(center.y, mid.y - kHalfSegment, mid.y + kHalfSegment);
      if (glm::length(center - Vec3(mid.x, y, mid.z)) <= radius + kRadius) out.push_back(m);
    }
    return out;
  }
  // The first mover a level ray at capsule-centre height meets, worked out in the plane. False when
  // the ray grazes a capsule too closely to tell.
  bool firstOnRay(Vec3 origin, Vec3 dir, CharacterMover*& best) const {
    best = nullptr;
    float nearest = 1e9f;
    for (CharacterMover* m : movers) {
      const Vec3 to = feet(*m) - origin;
      const float along = to.x * dir.x + to.z * dir.z;
      const float aside2 = to.x * to.x + to.z * to.z - along * along;
      if (along > 0 && std::abs(std::sqrt(std::max(aside2, 0.0f)) - kRadius) < 1e-2f) return false;
      if (along <= 0 || aside2 > kRadius * kRadius) continue;
      const float hit = along - std::sqrt(kRadius * kRadius - aside2);
      if (hit > 0 && hit < nearest) nearest = hit, best = m;
    }
    return true;
  }
};

std::vector<Collider*> moversIn(const std::vector<Collider*>& found) {
  std::vector<Collider*> out;
  for (Collider* c : found)
    if (dynamic_cast<CharacterMover*>(c)) out.push_back(c);
  return out;
}

TEST(MoverBounds, QueriesAndOtherMoversSeeEveryCapsuleWhereItIsNow) {
  Crowd crowd(40);
  for (int frame = 0; frame < 60; ++frame) {
    crowd.walk();
    SCOPED_TRACE("frame " + std::to_string(frame));
    for (int q = 0; q < 20; ++q) {
      const Vec3 center(crowd.random.range(-9.0f, 9.0f), crowd.random.range(0.0f, 2.5f),
                        crowd.random.range(-9.0f, 9.0f));
      const float radius = crowd.random.range(0.05f, 1.5f);
      EXPECT_EQ(moversIn(crowd.physics.overlapSphere(center, radius)), crowd.touching(center, radius));

      const float heading = crowd.random.range(0.0f, 6.2831853f);
      const Vec3 dir(std::cos(heading), 0, std::sin(heading));
      const Vec3 origin(center.x, 1, center.z);
      if (!crowd.touching(origin, 0).empty()) continue;  // a ray from inside a capsule leaves it unseen
      CharacterMover* expected = nullptr;
      if (!crowd.firstOnRay(origin, dir, expected)) continue;
      const auto hit = crowd.physics.rayCast(origin, dir, 40, Triggers::Ignore);
      EXPECT_EQ(hit ? hit->collider : nullptr, expected);
    }
    // Movers walking into each other stop at each other's capsules, never inside them.
    for (size_t i = 0; i < crowd.movers.size(); ++i)
      for (size_t k = i + 1; k < crowd.movers.size(); ++k)
        EXPECT_GE(Crowd::spacing(*crowd.movers[i], Crowd::feet(*crowd.movers[k])), 2 * kRadius - 1e-3f);
  }
}

TEST(MoverBounds, AMoverPutFarAwayOrRemovedIsSeenOnlyWhereItIs) {
  Crowd crowd(3);
  CharacterMover& jumper = *crowd.movers[0];
  const Vec3 from = Crowd::feet(jumper);
  jumper.transform().setPosition({30, 0, 30});
  jumper.move({0.01f, 0, 0});
  EXPECT_TRUE(moversIn(crowd.physics.overlapSphere(from + Vec3(0, 1, 0), 0.1f)).empty());
  EXPECT_EQ(moversIn(crowd.physics.overlapSphere({30, 1, 30}, 0.6f)), std::vector<Collider*>{&jumper});

  // A mover walking up to where the jumper stood is no longer blocked there.
  crowd.movers[2]->transform().setPosition({-30, 0, -30});
  CharacterMover& walker = *crowd.movers[1];
  walker.transform().setPosition(from + Vec3(-1.2f, 0, 0));
  walker.move({0.3f, -0.01f, 0});
  EXPECT_NEAR(Crowd::feet(walker).x, from.x - 0.9f, 1e-4f);

  crowd.world.remove(walker.object());
  crowd.world.step(0.02f);
  crowd.movers.erase(crowd.movers.begin() + 1);
  EXPECT_EQ(moversIn(crowd.physics.overlapSphere(from + Vec3(-0.9f, 1, 0), 0.6f)), std::vector<Collider*>{});
}

TEST(MoverBounds, AMoverPutSomewhereByGameCodeIsFoundThereAfterTheNextStep) {
  Crowd crowd(2);
  CharacterMover& moved = *crowd.movers[0];
  const Vec3 from = Crowd::feet(moved);
  moved.transform().setPosition({20, 0, -20});  // no move of its own follows
  crowd.world.step(0.02f);
  EXPECT_TRUE(moversIn(crowd.physics.overlapSphere(from + Vec3(0, 1, 0), 0.1f)).empty());
  EXPECT_EQ(moversIn(crowd.physics.overlapSphere({20, 1, -20}, 0.6f)), std::vector<Collider*>{&moved});
  const auto hit = crowd.physics.rayCast({20, 1, -25}, {0, 0, 1}, 10, Triggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &moved);
  EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
}

// Rigid bodies collide with movers they come near, wherever those movers are and however fast the
// body comes.
TEST(MoverBounds, RigidBodiesMeetMoversWhereverTheyAre) {
  World world;
  floorBox(world);
  CharacterMover& under = mover(world, "Under", {20, 0, 20});
  mover(world, "Wall", {-20, 0, 0});
  world.step(0.02f);

  // Dropped from high above, a ball comes to rest on the mover's head and not on the floor.
  SceneObject& dropped = ball(world, "Dropped", Crowd::feet(under) + Vec3(0, 12, 0), 0.3f);
  dropped.add<Rigidbody>();
  // Thrown at the other mover from far away, a ball stops short of its capsule.
  SceneObject& thrown = ball(world, "Thrown", {0, 1, 0}, 0.3f);
  Rigidbody& throwBody = thrown.add<Rigidbody>();
  throwBody.useGravity = false;
  throwBody.addForce({-25, 0, 0}, ForceMode::VelocityChange);
  stepSeconds(world, 3, 0.02f);
  EXPECT_NEAR(dropped.transform().position().y, 2.3f, 0.05f);
  EXPECT_GT(thrown.transform().position().x, -20 + kRadius + 0.3f - 0.05f);
}

}  // namespace
}  // namespace mh::test
