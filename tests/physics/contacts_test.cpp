#include <gtest/gtest.h>

#include "tests/physics/fixture.h"

namespace mh::test {
namespace {

constexpr float kStep = FrameTime::kPhysicsStep;

// A static trigger and a static collider that game code carries through it: neither has a body.
TEST(Triggers, EnterOncePerEntryNotWhileInsideAndLeaveOncePerExit) {
  World world;
  std::vector<std::string> log;
  SceneObject& zone = box(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.add<ContactLog>(&log);
  SceneObject& visitor = ball(world, "Visitor", {-5, 0, 0}, 0.5f);
  auto& visitorLog = visitor.add<ContactLog>(&log);

  auto walkTo = [&](float x, int steps) {
    visitor.transform().setPosition({x, 0, 0});
    for (int i = 0; i < steps; ++i) world.step(kStep);
  };
  walkTo(-5, 3);
  EXPECT_TRUE(log.empty());
  walkTo(0, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone"}));
  walkTo(0.3f, 10);  // staying inside, moving about
  EXPECT_EQ(log.size(), 2u);
  walkTo(5, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone", "Zone leave Visitor",
                                           "Visitor leave Zone"}));
  walkTo(0, 2);
  EXPECT_EQ(log.size(), 6u);

  // Each side learns which of its colliders was touched, by which, and from where.
  const Contact& c = visitorLog.contacts.front();
  EXPECT_EQ(c.other, &zone);
  EXPECT_EQ(c.otherCollider, zone.get<Collider>());
  EXPECT_EQ(c.ownCollider, visitor.get<Collider>());
}

// A trigger resting on the terrain, as a totem's zone does: what touched stays touching until one
// side moves or changes, and then the change is heard at once. A peak in a far corner keeps the
// terrain's bounds around the zone throughout, so only the surface itself tells.
TEST(Triggers, ARestingPairIsHeardAgainWhenEitherSideMovesOrChanges) {
  World world;
  std::vector<std::string> log;
  SceneObject& ground = world.create("Ground");
  auto& field = ground.add<HeightFieldCollider>();
  field.columns = field.rows = 5;
  field.cellSize = {2, 2};
  auto shape = [&](float under) {
    field.heights.assign(25, under);
    field.heights.back() = 4;  // the peak at (4, 4), away from the zone
    field.rebuild();
  };
  shape(0);
  ground.transform().setPosition({-4, 0, -4});
  SceneObject& zone = box(world, "Zone", {0, 0.5f, 0}, {3, 2, 3}, true);
  zone.add<ContactLog>(&log);
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  };
  steps(5);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Ground"}));

  shape(-3);  // the ground under the zone sinks away
  steps(2);
  EXPECT_EQ(log.back(), "Zone leave Ground");
  shape(0);
  steps(2);
  EXPECT_EQ(log.back(), "Zone enter Ground");
  zone.transform().setPosition({0, 2.5f, 0});  // the zone is lifted off
  steps(2);
  EXPECT_EQ(log.back(), "Zone leave Ground");
  zone.transform().setPosition({0, 0.5f, 0});
  steps(2);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Ground", "Zone leave Ground", "Zone enter Ground",
                                           "Zone leave Ground", "Zone enter Ground"}));
}

TEST(Triggers, ReportAgainstMoversAndBodies) {
  World world;
  floorBox(world);
  std::vector<std::string> log;
  box(world, "Zone", {0, 1, 0}, {2, 2, 2}, true).add<ContactLog>(&log);
  CharacterMover& walker = mover(world, "Walker", {-3, 0, 0});
  SceneObject& crate = box(world, "Crate", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
  crate.add<Rigidbody>();
  for (int i = 0; i < 60; ++i) {
    walker.move({0.05f, 0, 0});
    world.step(1.0f / 60);
  }
  EXPECT_NE(std::find(log.begin(), log.end(), "Zone enter Walker"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Zone enter Crate"), log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone enter Walker"), 1);
}

TEST(Collisions, EnterIsReportedOnceToBothSidesWithTheirNormals) {
  World world;
  std::vector<std::string> log;
  SceneObject& floor = floorBox(world);
  auto& floorLog = floor.add<ContactLog>(&log);
  SceneObject& rock = ball(world, "Rock", {0, 1, 0}, 0.5f);
  rock.add<Rigidbody>();
  auto& rockLog = rock.add<ContactLog>(&log);
  stepSeconds(world, 2.0f);  // it lands and rests
  EXPECT_EQ(log, (std::vector<std::string>{"Floor collide Rock", "Rock collide Floor"}));
  ASSERT_EQ(rockLog.contacts.size(), 1u);
  EXPECT_NEAR(rockLog.contacts[0].normal.y, 1, 1e-3);  // from the floor towards the rock
  EXPECT_NEAR(floorLog.contacts[0].normal.y, -1, 1e-3);
  EXPECT_NEAR(rockLog.contacts[0].point.y, 0, 0.02);
}

TEST(Contacts, ObjectsBeingRemovedAreNeverReported) {
  World world;
  std::vector<std::string> log;
  box(world, "Zone", {0, 0, 0}, {2, 2, 2}, true).add<ContactLog>(&log);

  // Removed in the frame it would have entered.
  SceneObject& late = ball(world, "Late", {0, 0, 0}, 0.5f);
  world.remove(late);
  world.step(kStep);
  EXPECT_TRUE(log.empty());

  // Removed while inside: no leave.
  SceneObject& guest = ball(world, "Guest", {0, 0, 0}, 0.5f);
  world.step(kStep);
  ASSERT_EQ(log.size(), 1u);
  world.remove(guest);
  for (int i = 0; i < 3; ++i) world.step(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Guest"}));
}

// A one-hit carrier that removes itself on its first contact does not hit a second target touched
// in the same step.
class RemoveSelfOnContact : public Component {
 public:
  int* hits = nullptr;
  void onTriggerEntered(const Contact&) override {
    ++*hits;
    world().remove(object());
  }
};

TEST(Contacts, ACallbackRemovingItsObjectStopsFurtherReportsOfIt) {
  World world;
  std::vector<std::string> log;
  SceneObject& carrier = box(world, "Carrier", {0, 0, 0}, {4, 1, 1}, true);
  int hits = 0;
  carrier.add<RemoveSelfOnContact>().hits = &hits;
  ball(world, "A", {-1, 0, 0}, 0.4f).add<ContactLog>(&log);
  ball(world, "B", {1, 0, 0}, 0.4f).add<ContactLog>(&log);
  world.step(kStep);
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(log.empty());  // the carrier went before either target heard of it
}

TEST(Exemptions, ExemptPairsNeitherCollideNorReport) {
  World world;
  std::vector<std::string> log;
  SceneObject& floor = floorBox(world);
  floor.add<ContactLog>(&log);
  SceneObject& ghost = ball(world, "Ghost", {0, 1, 0}, 0.5f);
  ghost.add<Rigidbody>();
  SceneObject& solid = ball(world, "Solid", {3, 1, 0}, 0.5f);
  solid.add<Rigidbody>();
  Physics& physics = world.system<Physics>();
  physics.ignoreCollision(*ghost.get<Collider>(), *floor.get<Collider>());
  EXPECT_TRUE(physics.isCollisionIgnored(*floor.get<Collider>(), *ghost.get<Collider>()));

  SceneObject& zone = box(world, "Zone", {0, -3, 0}, {2, 2, 2}, true);
  zone.add<ContactLog>(&log);
  physics.ignoreCollision(*ghost.get<Collider>(), *zone.get<Collider>());

  stepSeconds(world, 1.5f);
  EXPECT_LT(ghost.transform().position().y, -5);  // fell through the floor and the zone unseen
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(log, (std::vector<std::string>{"Floor collide Solid"}));

  // Lifting the exemption makes the pair solid again.
  physics.ignoreCollision(*ghost.get<Collider>(), *floor.get<Collider>(), false);
  ghost.transform().setPosition({0, 1, 0});
  ghost.get<Rigidbody>()->setVelocity(Vec3(0));
  stepSeconds(world, 1.5f);
  EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace mh::test
