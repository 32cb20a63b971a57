#include <gtest/gtest.h>

#include "tests/physics/fixture.h"

namespace mh::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// Moves by `perFrame` every frame for `frames` frames, stepping the world as a game would.
void walk(World& world, CharacterMover& m, Vec3 perFrame, int frames) {
  for (int i = 0; i < frames; ++i) {
    m.move(perFrame);
    world.step(kFrame);
  }
}

TEST(CharacterMover, SlidesAlongAWall) {
  World world;
  floorBox(world);
  box(world, "Wall", {0, 1, 2}, {20, 2, 0.2f});  // face at z = 1.9
  CharacterMover& m = mover(world, "Walker", {0, 0, 0});
  walk(world, m, Vec3(0.05f, 0, 0.05f), 60);  // diagonally into the wall
  const Vec3 p = m.object().transform().position();
  EXPECT_NEAR(p.z, 1.9f - 0.5f, 0.03f);  // pressed against it, not through it
  EXPECT_GT(p.x, 2.9f);                  // and slid on along it
  EXPECT_NEAR(p.y, 0, 0.02f);
  EXPECT_TRUE(any(m.collisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(m.isGrounded());
}

TEST(CharacterMover, ClimbsAStepBelowItsOffsetAndStopsAtATallerOne) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (Case c : {Case{0.1f, true}, Case{0.25f, true}, Case{0.4f, false}, Case{0.8f, false}}) {
    SCOPED_TRACE(c.stepHeight);
    World world;
    floorBox(world);
    box(world, "Step", {3, c.stepHeight / 2, 0}, {2, c.stepHeight, 4});  // near edge at x = 2
    CharacterMover& m = mover(world, "Walker", {0, 0, 0});
    m.stepOffset = 0.3f;
    walk(world, m, Vec3(0.05f, 0, 0), 60);
    const Vec3 p = m.object().transform().position();
    if (c.climbs) {
      EXPECT_GT(p.x, 2.8f);
      EXPECT_NEAR(p.y, c.stepHeight, 0.02f);
    } else {
      EXPECT_NEAR(p.x, 1.5f, 0.03f);
      EXPECT_NEAR(p.y, 0, 0.02f);
    }
    EXPECT_TRUE(m.isGrounded());
  }
}

TEST(CharacterMover, DoesNotPassAThinWallAtThirtyUnitsPerSecond) {
  World world;
  floorBox(world);
  box(world, "Wall", {3, 1, 0}, {0.02f, 2, 6});
  CharacterMover& m = mover(world, "Runner", {0, 0, 0});
  walk(world, m, Vec3(30 * kFrame, 0, 0), 30);
  EXPECT_LT(m.object().transform().position().x, 3 - 0.5f);
  EXPECT_GT(m.object().transform().position().x, 2.4f);
}

// Two movers walk side by side, so close that each always has the other near, across a long box
// turned about the vertical axis: a low one they walk onto and off again, a taller one that stops
// them at its side.
TEST(CharacterMover, WalksOntoAndOffATurnedBoxOrIsStoppedByItsSideWithAnotherAlongside) {
  for (float height : {0.2f, 0.5f}) {
    SCOPED_TRACE(height);
    World world;
    floorBox(world);
    const Vec3 half(3, height / 2, 0.8f);
    SceneObject& block = box(world, "Block", {4, height / 2, 0}, 2.0f * half);
    block.transform().setEulerAngles({0, 60, 0});
    // 1.02 apart: the bounds of each reach the other's, so neither move is worked out from the
    // ground alone.
    CharacterMover& a = mover(world, "A", {0, 0, 0});
    CharacterMover& b = mover(world, "B", {0, 0, 1.02f});
    const bool climbs = height < a.stepOffset;
    for (int i = 0; i < 160; ++i) {
      a.move({0.05f, 0, 0});
      b.move({0.05f, 0, 0});
      world.step(kFrame);
      for (CharacterMover* m : {&a, &b}) {
        const Vec3 p = m->object().transform().position();
        ASSERT_TRUE(m->isGrounded()) << m->object().name << " at " << p.x;
        // Where the axis is over the top face the feet are on it; clear of the box, on the floor.
        const Vec3 local = glm::inverse(block.transform().rotation()) * (p - block.transform().position());
        const float clear =
            std::hypot(std::max(std::abs(local.x) - half.x, 0.0f), std::max(std::abs(local.z) - half.z, 0.0f));
        const bool over = std::abs(local.x) < half.x - 0.05f && std::abs(local.z) < half.z - 0.05f;
        if (over) {
          EXPECT_NEAR(p.y, height, 0.02f) << m->object().name << " at " << p.x;
        } else if (clear > m->radius + 0.05f) {
          EXPECT_NEAR(p.y, 0, 0.02f) << m->object().name << " at " << p.x;
        } else if (climbs && clear > 0.05f && clear < m->radius - 0.05f) {
          // Axis past the edge: the round end rests on the edge.
          const float r = m->radius;
          const float onEdge = height - r + std::sqrt(r * r - clear * clear);
          EXPECT_NEAR(p.y, std::max(onEdge, 0.0f), 0.02f) << m->object().name << " at " << p.x;
        }
        // Sliding along a side it may sink into it by a hair, never further.
        if (!climbs) {
          EXPECT_GT(clear, m->radius - 0.02f) << m->object().name << " in the side at " << p.x;
        }
      }
    }
    for (CharacterMover* m : {&a, &b}) {
      const Vec3 p = m->object().transform().position();
      if (climbs) {
        EXPECT_NEAR(p.x, 8, 0.05f);  // over and off, never held up
        EXPECT_NEAR(p.y, 0, 0.02f);
      } else {
        EXPECT_LT(p.x, 5);  // held up by the side, sliding along it (clear of it, checked above)
        EXPECT_NEAR(p.y, 0, 0.02f);
      }
    }
  }
}

// A hill: flat, a walkable slope up, a plateau, then a cliff far too steep to walk.
HeightFieldCollider& hill(World& world) {
  auto& h = world.create("Hill").add<HeightFieldCollider>();
  h.columns = 40;
  h.rows = 5;
  h.cellSize = {1, 1};
  for (int z = 0; z < h.rows; ++z)
    for (int x = 0; x < h.columns; ++x) {
      float y = 0;
      if (x > 5) y = std::min(float(x - 5), 10.0f) * 0.4f;  // 22 degrees up to x = 15
      if (x > 25) y += float(x - 25) * 3;                   // 72 degrees from x = 25
      h.heights.push_back(y);
    }
  h.object().transform().setPosition({0, 0, -2});
  return h;
}

TEST(CharacterMover, WalksOverTerrainFollowingItUpAndDownButNotUpACliff) {
  World world;
  HeightFieldCollider& field = hill(world);
  CharacterMover& m = mover(world, "Walker", {1, 0, 0});
  for (int i = 0; i < 400; ++i) {
    m.simpleMove({4, 0, 0});
    world.step(kFrame);
    const Vec3 p = m.object().transform().position();
    if (p.x < 24 && i > 0) {
      ASSERT_TRUE(m.isGrounded()) << p.x;
      // On the slope the capsule's round end rests a little above the surface under its axis.
      EXPECT_NEAR(p.y, field.sample(p.x, p.z)->height, 0.05f) << p.x;
    }
  }
  const Vec3 top = m.object().transform().position();
  EXPECT_LT(top.x, 25.5f);  // stopped at the cliff's foot
  EXPECT_NEAR(top.y, 4, 0.1f);

  for (int i = 0; i < 440; ++i) {
    m.move({-0.05f, 0, 0});  // back down, with no gravity
    world.step(kFrame);
  }
  EXPECT_NEAR(m.object().transform().position().y, 0, 0.02f);
  EXPECT_TRUE(m.isGrounded());
}

TEST(CharacterMover, SimpleMoveFallsAndLands) {
  World world;
  floorBox(world);
  CharacterMover& m = mover(world, "Faller", {0, 3, 0});
  EXPECT_FALSE(m.simpleMove({0, 0, 0}));
  world.step(kFrame);
  for (int i = 0; i < 120 && !m.isGrounded(); ++i) {
    m.simpleMove({0, 0, 0});
    world.step(kFrame);
  }
  EXPECT_TRUE(m.isGrounded());
  EXPECT_NEAR(feetY(m), 0, 0.02f);
}

TEST(CharacterMover, IsBlockedByOtherMoversAndBodiesAndSeenByCasts) {
  World world;
  floorBox(world);
  CharacterMover& a = mover(world, "A", {0, 0, 0});
  CharacterMover& b = mover(world, "B", {3, 0, 0});
  SceneObject& crate = box(world, "Crate", {1, 0.5f, 3}, Vec3(1));
  crate.add<Rigidbody>().isKinematic = true;
  for (int i = 0; i < 60; ++i) {
    a.move({0.05f, 0, 0});
    b.move({-0.05f, 0, 0});
    world.step(kFrame);
  }
  const float gap = b.object().transform().position().x - a.object().transform().position().x;
  EXPECT_NEAR(gap, 1.0f, 0.05f);
  walk(world, a, {0, 0, 0.05f}, 60);
  EXPECT_NEAR(a.object().transform().position().z, 2.0f, 0.05f);

  auto hit = world.system<Physics>().rayCast({-5, 1, 2.0f}, {1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &a);
}

}  // namespace
}  // namespace mh::test
