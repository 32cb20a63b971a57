/*
 * Checks how rigid bodies move under gravity, forces and collisions, also while game code moves
 * the same objects directly. Most scenes stand on the fixture's floor, whose top is at height 0,
 * so a body that has landed shows its centre half a unit up. The last test plays one busy scene
 * twice and compares the results exactly, which holds only while nothing in the simulation depends
 * on chance or real time.
 */
#include <gtest/gtest.h>

#include "tests/physics/fixture.h"

namespace mh::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// A cube one unit wide, placed by its centre, so it rests on the floor at y = 0.5.
Rigidbody& crate(World& world, const std::string& name, Vec3 at) {
  SceneObject& o = box(world, name, at, Vec3(1));
  return o.add<Rigidbody>();
}

TEST(Rigidbody, FallsUnderGravityOntoTheGroundUnlessToldOtherwise) {
  World world;
  floorBox(world);
  Rigidbody& falling = crate(world, "Falling", {0, 3, 0});
  Rigidbody& floating = crate(world, "Floating", {3, 3, 0});
  floating.useGravity = false;
  Rigidbody& held = crate(world, "Held", {-3, 3, 0});
  held.isKinematic = true;
  held.addImpulse({0, 100, 0});  // kinematic bodies ignore forces
  stepSeconds(world, 2);
  EXPECT_NEAR(falling.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(falling.velocity().y, 0, 0.05f);
  // Compared exactly: without gravity or contact the body must not drift at all.
  EXPECT_EQ(floating.transform().position().y, 3);
  EXPECT_EQ(held.transform().position().y, 3);

  // The body has hung still for two seconds, so setting the flag has to get a resting body moving.
  floating.useGravity = true;  // switched back on, as after a jump
  stepSeconds(world, 2);
  EXPECT_NEAR(floating.transform().position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, GameCodeMovesKeepTheBodyInStepWhileGravityAndCollisionsAct) {
  World world;
  floorBox(world);
  box(world, "Wall", {5, 1, 0}, {1, 2, 4});  // face at x = 4.5
  Rigidbody& lion = crate(world, "Lion", {0, 2, 0});
  // Without this the crate could tip when it lands or scrapes the wall; the last check expects the
  // rotation it started with.
  lion.freezeRotation = true;
  // 60 moves of 0.05 add up to the 3 units expected below.
  for (int i = 0; i < 60; ++i) {  // displaced directly, as the lion's controller does
    lion.transform().translate({0.05f, 0, 0}, Space::World);
    world.step(kFrame);
  }
  Vec3 p = lion.transform().position();
  EXPECT_NEAR(p.x, 3, 0.02f);      // where game code put it
  EXPECT_NEAR(p.y, 0.5f, 0.02f);   // having fallen onto the floor meanwhile
  // Unhindered, 120 more moves would carry it from 3 to 9.
  for (int i = 0; i < 120; ++i) {  // pushed on into the wall
    lion.transform().translate({0.05f, 0, 0}, Space::World);
    world.step(kFrame);
  }
  p = lion.transform().position();
  // Half a unit wide on each side, the crate touches the wall at x = 4; the margin allows for each
  // move pushing it in slightly before physics pushes it out.
  EXPECT_LT(p.x, 4.3f);  // the wall holds it back
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
  EXPECT_EQ(lion.transform().rotation(), Quat(1, 0, 0, 0));
}

TEST(Rigidbody, ForcesAndImpulsesAlongWorldAndLocalDirections) {
  World world;
  Rigidbody& body = crate(world, "Body", {0, 0, 0});
  body.useGravity = false;
  body.mass = 2;
  body.transform().setEulerAngles({0, 90, 0});  // forward is +X
  body.addRelativeImpulse({0, 0, 10});          // 10 / 2 along forward
  body.addForce({0, 100, 0});                   // one step of 100 / 2 over 0.02 s
  // A velocity change ignores mass, so 3 stays 3 although the body weighs 2.
  body.addForce({0, 0, 3}, ForceMode::VelocityChange);
  // Exactly one physics step, so the force acts once: 100 / 2 * 0.02 = 1.
  world.step(FrameTime::kPhysicsStep);
  const Vec3 v = body.velocity();
  EXPECT_NEAR(v.x, 5, 1e-3);
  EXPECT_NEAR(v.y, 1, 1e-3);
  EXPECT_NEAR(v.z, 3, 1e-3);
  world.step(FrameTime::kPhysicsStep);
  EXPECT_NEAR(body.velocity().y, 1, 1e-3);  // a force lasts one step
}

TEST(Rigidbody, ABodyMadeOfSeveralCollidersActsAsOne) {
  World world;
  floorBox(world);
  SceneObject& o = world.create("Dumbbell");
  o.transform().setPosition({0, 2, 0});
  // The spheres sit one unit to either side of the origin at the same height, so the object comes
  // to rest one radius up.
  o.add<SphereCollider>().center = {-1, 0, 0};
  o.add<SphereCollider>().center = {1, 0, 0};
  Rigidbody& body = o.add<Rigidbody>();
  body.freezeRotation = true;
  stepSeconds(world, 2);
  EXPECT_NEAR(o.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(body.object().get<SphereCollider>()->attachedRigidbody(), &body);
  // The ray drops at x = 1, over the second sphere, and must name that collider although both
  // belong to one body.
  auto hit = world.system<Physics>().rayCast({1, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, o.getAll<SphereCollider>()[1]);
}

// A busy little scene: bodies tumbling onto each other and movers walking among them.
std::vector<Vec3> runScene() {
  World world;
  floorBox(world);
  std::vector<SceneObject*> things;
  for (int i = 0; i < 6; ++i) {
    // Each crate starts 1.1 higher than the last, a little to the side and tilted 10 degrees more,
    // so the pile tumbles instead of standing.
    SceneObject& o = box(world, "Crate", {0.3f * float(i), 1 + 1.1f * float(i), 0.2f * float(i)}, Vec3(1));
    o.transform().setEulerAngles({10.0f * float(i), 7, 0});
    o.add<Rigidbody>();
    things.push_back(&o);
  }
  std::vector<CharacterMover*> movers;
  for (int i = 0; i < 4; ++i) {
    movers.push_back(&mover(world, "Walker", {-4 + 0.9f * float(i), 0, -1}));
    things.push_back(&movers.back()->object());
  }
  for (int f = 0; f < 180; ++f) {
    // All walkers head towards the crates on +X, each with a different sideways part, from 0 to
    // 1.5, so their paths spread.
    for (size_t i = 0; i < movers.size(); ++i) movers[i]->simpleMove({2, 0, 0.5f * float(i)});
    world.step(kFrame);
  }
  std::vector<Vec3> out;
  for (SceneObject* o : things) out.push_back(o->transform().position());
  return out;
}

TEST(Physics, IdenticalRunsGiveIdenticalPositions) {
  const auto first = runScene();
  const auto second = runScene();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Exact equality is meant: a tolerance would hide small differences, which collisions can make
    // grow over a longer run.
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
}

}  // namespace
}  // namespace mh::test
