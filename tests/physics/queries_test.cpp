/*
 * Checks ray casts, line casts, sphere overlaps and height field sampling in small scenes whose
 * answers can be worked out by hand. The tests build their own World, place colliders in it and
 * compare what Physics reports with known faces, distances or list order. Queries made straight
 * after a scene is built need no step first. Where transforms change later, or bad data must be
 * reported, the world is stepped before the results are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "tests/physics/fixture.h"

namespace mh::test {
namespace {

// Three unit boxes along +X, each tagged with its name, and a trigger in front of them.
struct Row {
  // Must stay the first member: the ones below are initialised from it, in declaration order.
  World world;
  Physics& physics = world.system<Physics>();
  // With half a unit to either side of the centres, the boxes span x = 4.5 to 5.5, 9.5 to 10.5 and
  // 14.5 to 15.5; the trigger spans 1.5 to 2.5.
  SceneObject& near = tagged(box(world, "Near", {5, 0, 0}, Vec3(1)));
  SceneObject& mid = tagged(box(world, "Mid", {10, 0, 0}, Vec3(1)));
  SceneObject& far = tagged(box(world, "Far", {15, 0, 0}, Vec3(1)));
  SceneObject& zone = box(world, "Zone", {2, 0, 0}, Vec3(1), true);
  // Hands back the object it was given, so it can wrap box() inside a member initialiser.
  static SceneObject& tagged(SceneObject& o) {
    o.tag = o.name;
    return o;
  }
};

TEST(RayCast, ReturnsTheNearestHitWithItsTagPointNormalAndDistance) {
  Row row;
  // The trigger's face at x = 1.5 is nearer than Near's at 4.5, so it has to be ignored here.
  auto hit = row.physics.rayCast({0, 0, 0}, {1, 0, 0}, 100, Triggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &row.near);
  EXPECT_EQ(hit->collider, row.near.get<Collider>());
  EXPECT_EQ(hit->tag, "Near");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3);

  // Triggers are seen unless left out; a short ray sees nothing; a ray from inside a box passes out of it.
  EXPECT_EQ(row.physics.rayCast({0, 0, 0}, {1, 0, 0})->object, &row.zone);
  // Ends at x = 4, half a unit before Near's face.
  EXPECT_FALSE(row.physics.rayCast({0, 0, 0}, {1, 0, 0}, 4, Triggers::Ignore));
  EXPECT_EQ(row.physics.rayCast({5, 0, 0}, {1, 0, 0})->object, &row.mid);
  EXPECT_EQ(row.physics.rayCast({20, 0, 0}, {-1, 0, 0})->object, &row.far);
  // A zero direction gives no hit rather than an error.
  EXPECT_FALSE(row.physics.rayCast({0, 0, 0}, {0, 0, 0}));
}

TEST(LineCast, IsBlockedByTheFirstColliderOnTheSegment) {
  Row row;
  // Starts in the gap between Mid and Far, so only Far lies ahead.
  EXPECT_EQ(row.physics.lineCast({12, 0, 0}, {30, 0, 0})->tag, "Far");
  // Nearest is counted from the segment's start, so the reversed line meets Far first.
  EXPECT_EQ(row.physics.lineCast({30, 0, 0}, {0, 0, 0}, Triggers::Ignore)->tag, "Far");
  EXPECT_EQ(row.physics.lineCast({7, 0, 0}, {0, 0, 0}, Triggers::Ignore)->tag, "Near");
  EXPECT_FALSE(row.physics.lineCast({6, 0, 0}, {9, 0, 0}));   // ends short of Mid
  EXPECT_FALSE(row.physics.lineCast({0, 3, 0}, {20, 3, 0}));  // passes over the row
}

TEST(OverlapSphere, ListsEveryTouchingColliderInCreationOrder) {
  World world;
  Physics& physics = world.system<Physics>();
  // Made far to near, so creation order differs from distance order.
  SceneObject& capsule = world.create("Capsule");
  capsule.transform().setPosition({0, 0, 4.2f});
  capsule.transform().setEulerAngles({90, 0, 0});  // lies along Z: its end reaches z = 3.2
  capsule.add<CapsuleCollider>();
  SceneObject& corner = box(world, "Corner", {2.4f, 2.4f, 0}, Vec3(2));  // corner at (1.4, 1.4): 1.98 away
  SceneObject& body = world.create("Body");
  body.transform().setPosition({-1, 0, 0});
  body.add<Rigidbody>().isKinematic = true;
  body.add<SphereCollider>().radius = 0.5f;
  // Shows that results are listed per collider: the sphere is found while this box, around x =
  // -11, is not.
  body.add<BoxCollider>().center = {-10, 0, 0};  // far part of the same body
  SceneObject& zone = box(world, "Zone", {0, 0, 0}, Vec3(0.5f), true);
  // Its nearest point is at z = -3.5, just beyond the 3.3 radius used below.
  ball(world, "Away", {0, 0, -4}, 0.5f);

  const std::vector<Collider*> expected = {capsule.get<Collider>(), corner.get<Collider>(), body.get<SphereCollider>(),
                                           zone.get<Collider>()};
  // Vector equality compares order too: the zone surrounds the query's centre yet comes last.
  EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 3.3f), expected);
  EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 3.3f), expected);  // the same again
  EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 3.3f, Triggers::Ignore),
            (std::vector<Collider*>{capsule.get<Collider>(), corner.get<Collider>(), body.get<SphereCollider>()}));
  EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 3.1f).front(), corner.get<Collider>());  // the capsule is out of reach
}

// Flat at height 1 in its first rows, then a slope.
HeightFieldCollider& terrain(World& world, Vec3 at, Vec3 scale = Vec3(1)) {
  SceneObject& o = world.create("Terrain");
  o.transform().setPosition(at);
  o.transform().setLocalScale(scale);
  auto& h = o.add<HeightFieldCollider>();
  h.columns = 9;
  h.rows = 7;
  h.cellSize = {2, 1.5f};
  // Heights are stored row by row with x running fastest: x = 3, z = 4 is entry 4 * 9 + 3 = 39,
  // with height 1 + 0.9 + 1.4 = 3.3.
  for (int z = 0; z < h.rows; ++z)
    for (int x = 0; x < h.columns; ++x)
      h.heights.push_back(z < 2 ? 1.0f : 1.0f + 0.3f * float(x) + 0.7f * float(z - 2));
  return h;
}

TEST(HeightField, SamplesMatchTheSurfaceRaysHit) {
  World world;
  Physics& physics = world.system<Physics>();
  // Covers x from -3 to 13 and z from 4 to 13. The doubled y scale puts the flat part at 2 + 2 * 1
  // = 4 and steepens the slope, so heights and normals must both allow for it.
  HeightFieldCollider& field = terrain(world, {-3, 2, 4}, {1, 2, 1});
  ASSERT_TRUE(physics.rayCast({0, 50, 5}, {0, -1, 0}));  // builds it
  // No point lies on a cell border, where faces with different normals may meet.
  for (float x : {-2.9f, -1.1f, 0.7f, 3.3f, 12.5f})
    for (float z : {4.1f, 6.2f, 8.9f, 12.8f}) {
      auto s = field.sample(x, z);
      ASSERT_TRUE(s) << x << ", " << z;
      auto hit = physics.rayCast({x, 100, z}, {0, -1, 0});
      ASSERT_TRUE(hit);
      EXPECT_NEAR(s->height, hit->point.y, 1e-3) << x << ", " << z;
      EXPECT_NEAR(glm::dot(s->normal, hit->normal), 1, 1e-4) << x << ", " << z;
    }
  EXPECT_FALSE(field.sample(-3.5f, 5));  // off the grid
}

TEST(Colliders, BadTerrainDataIsLeftOutWithAReason) {
  World world;
  LogCapture log;
  SceneObject& o = world.create("Broken");
  auto& h = o.add<HeightFieldCollider>();
  h.columns = 3;
  h.rows = 3;
  h.heights = {0, 0, 0, 0};
  auto& mesh = world.create("Mesh").add<MeshCollider>();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Valid indices are 0 to 2, so 3 is one past the end.
  mesh.triangles = {0, 1, 3};
  world.step(FrameTime::kPhysicsStep);
  EXPECT_TRUE(log.contains("Broken is left out: a height field of 3 x 3 needs 9 heights, found 4"));
  EXPECT_TRUE(log.contains("Mesh is left out: a mesh index 3 is outside its 3 vertices"));
  // This ray passes through the outline of the three mesh vertices, so a mesh kept despite its bad
  // index could show up here.
  EXPECT_FALSE(world.system<Physics>().rayCast({0.2f, 5, 0.2f}, {0, -1, 0}));
}

TEST(Colliders, FollowTheirObjectsWhenGameCodeMovesThem) {
  World world;
  Physics& physics = world.system<Physics>();
  // A segment on a wheel: a child that turns with its parent.
  SceneObject& wheel = world.create("Wheel");
  SceneObject& segment = box(world, "Segment", {3, 0, 0}, Vec3(1));
  segment.setParent(&wheel);
  SceneObject& mesh = world.create("Ramp");
  auto& m = mesh.add<MeshCollider>();
  m.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  // Both triangles are wound with their normals up, towards the rays cast from above.
  m.triangles = {0, 2, 1, 0, 3, 2};
  world.step(FrameTime::kPhysicsStep);
  EXPECT_TRUE(physics.rayCast({3, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(physics.rayCast({0.5f, 5, 0.5f}, {0, -1, 0}));

  // Only the parent turns; the segment's own local transform is not touched.
  wheel.transform().setEulerAngles({0, 90, 0});  // the segment swings from +X to -Z
  mesh.transform().setPosition({0, -2, 0});
  mesh.transform().setLocalScale({3, 1, 3});
  world.step(FrameTime::kPhysicsStep);
  auto old = physics.rayCast({3, 5, 0}, {0, -1, 0});
  // The ramp, now three times as wide, has its edge at x = 3, so a hit on it is allowed; only the
  // segment must be gone.
  EXPECT_TRUE(!old || old->object != &segment);
  auto hit = physics.rayCast({0, 5, -3}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &segment);
  // Outside the ramp's first extent of 1 but inside the scaled 3, so a hit proves the new scale
  // and its height the new position.
  auto ramp = physics.rayCast({2.5f, 5, 2.5f}, {0, -1, 0});
  ASSERT_TRUE(ramp);
  EXPECT_EQ(ramp->object, &mesh);
  EXPECT_NEAR(ramp->point.y, -2, 1e-4);
}

}  // namespace
}  // namespace mh::test
