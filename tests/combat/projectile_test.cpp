/*
 * Exercises attack carriers and their helper components in a running world: flight, wall and
 * animal hits, riding on a shooter, damage taken from a master, impulses, forced rotation, timed
 * removal, damage areas and ignored collisions. Tests build objects through the fixture, advance
 * time in physics steps and then read health, positions and the number of tagged effects. Contacts
 * come either from real movement or directly through touch. Objects that may vanish are watched
 * through handles, and loops that count tags empty the world between passes.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/combat/auto_add_force.h"
#include "game/combat/auto_set_rotation.h"
#include "game/combat/bullet_child_get_damage.h"
#include "game/combat/bullet_set_parent.h"
#include "game/combat/bullet_shot.h"
#include "game/combat/damage_area.h"
#include "game/combat/delay_bullet_move.h"
#include "game/combat/destroy_object.h"
#include "game/combat/ignore_player_collision.h"
#include "game/events/global_condition.h"
#include "tests/combat/combat_fixture.h"

namespace mh::test {
namespace {

using game::BulletStatusC;
using game::StatusC;

// The step counts below work out at 0.02 s a step, so 25 steps make half a second.
constexpr float kStep = FrameTime::kPhysicsStep;

class ProjectileTest : public CombatFixture {
 protected:
  // A "Wall"-tagged slab across the z axis at `z`.
  SceneObject& wall(float z) {
    SceneObject& o = world.create("Wall");
    o.tag = "Wall";
    o.transform().setPosition({0, 0, z});
    o.add<BoxCollider>().size = {20, 10, 1};
    return o;
  }
  enum class Flight { Straight, Delayed };
  // A player-side projectile at `at` facing `yaw`, flying the chosen way.
  BulletStatusC& projectile(Flight flight, Vec3 at = Vec3{0}, float yaw = 0) {
    BulletStatusC& c = carrier("Player", at);
    c.object().transform().setEulerAngles({0, yaw, 0});
    c.object().add<Rigidbody>();
    if (flight == Flight::Straight)
      c.object().add<game::BulletShotC>();
    else
      c.object().add<game::DelayBulletMove>();
    return c;
  }
  void steps(int n) { frames(n, kStep); }
};

TEST_F(ProjectileTest, StraightFlightCoversTwentyUnitsASecondAlongItsForwardAndGoesAfterOne) {
  BulletStatusC& c = projectile(Flight::Straight, {0, 1, 0}, 90);
  Handle<SceneObject> shot(c.object());
  // 25 x 0.02 s x 20 units = 10 units. The yaw of 90 turns forward to +x, so the distance shows up
  // in x while z stays 0.
  steps(25);
  EXPECT_NEAR(shot->transform().position().x, 10, 1e-3);
  EXPECT_NEAR(shot->transform().position().y, 1, 1e-4);  // its body is kinematic: no falling
  EXPECT_NEAR(shot->transform().position().z, 0, 1e-4);
  steps(25);
  // Fatal, because the handle is dereferenced next. The shot must still exist after exactly 50
  // steps, its full second, and be gone two steps later.
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->transform().position().x, 20, 1e-3);
  steps(2);
  EXPECT_FALSE(shot);
}

TEST_F(ProjectileTest, DelayedFlightStandsStillThenFliesForItsDuration) {
  BulletStatusC& c = projectile(Flight::Delayed);
  auto& mover = *c.object().get<game::DelayBulletMove>();
  Handle<SceneObject> shot(c.object());
  steps(45);  // 0.9 s
  EXPECT_FALSE(mover.moving);
  EXPECT_EQ(shot->transform().position(), Vec3{0});
  steps(30);  // 1.5 s: half a second of flight
  EXPECT_TRUE(mover.moving);
  // One step covers 20 x 0.02 = 0.4 units, so the tolerance of 0.5 allows the flight to begin a
  // step early or late.
  EXPECT_NEAR(shot->transform().position().z, 10, 0.5f);
  steps(20);  // 1.9 s
  EXPECT_TRUE(shot);
  steps(10);  // 2.1 s
  EXPECT_FALSE(shot);
}

TEST_F(ProjectileTest, WallStopsEitherFlightAndSetsOffAnArmedExplosionAroundTheImpact) {
  for (Flight flight : {Flight::Straight, Flight::Delayed}) {
    SCOPED_TRACE(flight == Flight::Straight ? "straight" : "delayed");
    wall(10);
    // Measured from (0, 0, 10) this animal is sqrt(9 + 4), about 3.6 away, and the other one is 30
    // away, so a blast radius of 5 takes in only the first.
    StatusC& beside = character("Beside", "Enemy", {3, 0, 8});  // off the path, near the wall
    StatusC& away = character("Away", "Enemy", {0, 0, -20});
    BulletStatusC& c = projectile(flight);
    // Shortened so that both flights fit in the 40 steps (0.8 s) below: 0.1 s of waiting and about
    // 0.5 s for 10 units.
    if (auto* delayed = c.object().get<game::DelayBulletMove>()) delayed->delay = 0.1f;
    c.totalDamage = 30;
    c.hitEffect = {kSpark};
    c.bombHitSetting.enable = true;
    c.bombHitSetting.bombRadius = 5;
    c.bombHitSetting.bombEffect = {kBoom};
    Handle<SceneObject> shot(c.object());
    steps(40);
    EXPECT_FALSE(shot);
    // 100 - 30: the blast hurts it once, with the carrier's own total damage.
    EXPECT_EQ(beside.health, 70);
    EXPECT_EQ(away.health, 100);
    EXPECT_EQ(countTagged("Boom"), 1u);
    EXPECT_EQ(countTagged("Effect"), 2u);  // at the wall and on the one victim

    // The next pass counts tags in the same world, so animals, wall and effects of this one have
    // to go first.
    for (SceneObject* o : world.roots()) world.remove(*o);
    steps(1);
  }
}

TEST_F(ProjectileTest, FlightHitsTheFirstAnimalInItsPathAndNeverReachesTheWall) {
  wall(10);
  StatusC& deer = character("Deer", "Enemy", {0, 0, 5});
  BulletStatusC& c = projectile(Flight::Straight);
  c.totalDamage = 30;
  c.hitEffect = {kSpark};
  Handle<SceneObject> shot(c.object());
  steps(40);
  EXPECT_FALSE(shot);
  EXPECT_EQ(deer.health, 70);
  // One spark, for the deer; a second would mean that the wall had been struck as well.
  ASSERT_EQ(countTagged("Effect"), 1u);
  EXPECT_LT(world.findWithTag("Effect")->transform().position().z, 5);  // at the carrier, before the wall
}

TEST_F(ProjectileTest, RidingAttackFollowsItsShooterAndOnlyAWallWithoutPenetrationStopsIt) {
  for (bool penetrate : {false, true}) {
    SCOPED_TRACE(penetrate);
    SceneObject& lion = world.create("Lion");
    lion.transform().setPosition({3, 0, 7});
    BulletStatusC& c = carrier("Player", {1, 2, 0}, &lion);
    c.hitEffect = {kSpark};
    auto& ride = c.object().add<game::BulletSetParentC>();
    ride.penetrate = penetrate;
    ride.setRotation = true;
    ride.rotationSetTo = {0, 90, 0};
    Handle<SceneObject> attack(c.object());
    steps(1);
    EXPECT_EQ(c.object().parent(), &lion);
    // x and y stay as created and z is taken from the shooter: (1, 2, 0) becomes (1, 2, 7). That
    // is (-2, 2, 0) from the lion, so moving the lion to x = 8 must bring the attack to x = 6.
    EXPECT_NEAR(glm::distance(c.transform().position(), Vec3{1, 2, 7}), 0, 1e-4);  // the shooter's z
    EXPECT_NEAR(c.transform().forward().x, 1, 1e-4);
    lion.transform().setPosition({8, 0, 7});
    EXPECT_NEAR(glm::distance(c.transform().position(), Vec3{6, 2, 7}), 0, 1e-4);

    // The wall stands well away from the attack at z = 7. The contact is delivered by touch, so
    // penetrate alone decides the outcome.
    SceneObject& w = wall(30);
    touch(ride, w);
    steps(1);
    EXPECT_EQ(bool(attack), penetrate);
    EXPECT_EQ(countTagged("Effect"), penetrate ? 0u : 1u);
    // 1 + 1 + 48 = 50 steps. A penetrating attack is still there at that point and ends by its
    // lifetime within the next two.
    steps(48);  // 1.0 s since it started
    EXPECT_EQ(bool(attack), penetrate);
    steps(2);
    EXPECT_FALSE(attack);
    for (SceneObject* o : world.roots()) world.remove(*o);
    steps(1);
  }
}

TEST_F(ProjectileTest, ChildCarrierHitsWithItsMastersRolledDamageAndSide) {
  SceneObject& hyena = world.create("Hyena");
  BulletStatusC& master = carrier("Player");
  master.variance = 0;
  // With equal bounds and no variance the roll can only give 40, which makes the health below
  // predictable.
  master.damage = master.damageMax = 40;
  master.Setting(0, 0, "Enemy", &hyena);
  ASSERT_EQ(master.totalDamage, 40);

  BulletStatusC& child = carrier("Player", {0, 0, 30});
  // A value that must be replaced: if the child kept it, the lion would end at 95 and not at 60.
  child.totalDamage = 5;
  child.object().add<game::BulletChildGetDamageC>().master = &master.object();
  steps(1);
  // Created only after the child has had a step to take over its master's values, because the lion
  // stands right on top of it. The child's own side is "Player" like the lion's, so the hit also
  // depends on the side taken from the master.
  StatusC& lion = character("Lion", "Player", {0, 0, 30});
  touch(child, lion.object());
  EXPECT_EQ(lion.health, 60);
  EXPECT_EQ(child.shooterTag, "Enemy");
}

TEST_F(ProjectileTest, OneImpulseAlongTheObjectsOwnBackOrOntoAnotherBody) {
  SceneObject& rock = world.create("Rock");
  rock.transform().setEulerAngles({0, 90, 0});  // back is -x in the world
  rock.add<SphereCollider>();
  auto& body = rock.add<Rigidbody>();
  body.useGravity = false;
  rock.add<game::AutoAddForce>();

  SceneObject& pusher = world.create("Pusher");  // pushes another body along its own back (-z)
  SceneObject& crate = world.create("Crate");
  crate.transform().setPosition({0, 0, 50});
  crate.add<SphereCollider>();
  auto& crateBody = crate.add<Rigidbody>();
  crateBody.useGravity = false;
  crateBody.mass = 2;
  auto& push = pusher.add<game::AutoAddForce>();
  push.target = &crateBody;
  push.force = 100;

  steps(1);
  // An impulse of force x step / mass: 3500 x 0.02 = 70 for the rock, and 100 x 0.02 / 2 = 1 for
  // the crate, whose mass of 2 halves it. Gravity is off so that nothing else changes the
  // velocities.
  EXPECT_NEAR(body.velocity().x, -3500 * kStep, 1e-2);
  EXPECT_NEAR(body.velocity().z, 0, 1e-3);
  EXPECT_NEAR(crateBody.velocity().z, -100 * kStep / 2, 1e-3);
  steps(5);
  EXPECT_NEAR(body.velocity().x, -3500 * kStep, 1e-2);  // once, not every step
}

TEST_F(ProjectileTest, ForcedRotationAndTimedRemoval) {
  SceneObject& o = world.create("Slash");
  o.transform().setEulerAngles({0, 45, 0});
  o.add<game::AutoSetRotation>().rotationSet = {0, 180, 0};
  o.add<game::DestroyObjectC>();
  Handle<SceneObject> slash(o);
  steps(1);
  // The set rotation replaces the initial 45 degrees and is not added to it; a sum of 225 would
  // give about -0.71.
  EXPECT_NEAR(o.transform().forward().z, -1, 1e-4);
  steps(72);  // 1.46 s
  EXPECT_TRUE(slash);
  // 77 steps, or 1.54 s, so the removal falls between 1.46 s and here.
  steps(4);
  EXPECT_FALSE(slash);
}

TEST_F(ProjectileTest, DamageAreaHurtsOnlyTheLionOnEachNewEntry) {
  SceneObject& area = world.create("Lava");
  area.add<BoxCollider>().isTrigger = true;
  area.add<game::DamageAreaC>();
  StatusC& lion = character("Lion", "Player", {-5, 0, 0});
  lion.def = 5;
  lion.maxHealth = 200;
  lion.health = 200;
  StatusC& deer = character("Deer", "Enemy", {-5, 0, 0});
  StatusC& wolf = character("Wolf", "Ally", {-5, 0, 0});
  // Moves the three animals together, 0.3 apart, so the area meets all of them and only their tags
  // tell them apart. The steps afterwards let physics notice who entered or left.
  auto walk = [&](float x) {
    lion.transform().setPosition({x, 0, 0});
    deer.transform().setPosition({x, 0, 0.3f});
    wolf.transform().setPosition({x, 0, -0.3f});
    steps(3);
  };
  walk(0);
  // An entry costs 45 at a defence of 5: 200 - 45 = 155, and 155 - 45 = 110 after the second.
  EXPECT_EQ(lion.health, 155);
  walk(0.3f);  // staying inside
  EXPECT_EQ(lion.health, 155);
  // Leaving first is what makes the next arrival a new entry.
  walk(-5);
  walk(0);
  EXPECT_EQ(lion.health, 110);
  EXPECT_EQ(deer.health, 100);
  EXPECT_EQ(wolf.health, 100);
}

TEST_F(ProjectileTest, PlayerCollisionIsIgnoredAfterAFifthOfASecondWhenTheLionIsKnown) {
  for (bool lionKnown : {true, false}) {
    SCOPED_TRACE(lionKnown);
    SceneObject& lion = world.create("Lion");
    lion.add<BoxCollider>();
    // Set before the gate exists, so the gate can find the lion whenever it looks for it.
    if (lionKnown) game::GlobalConditionC::mainPlayer = &lion;
    SceneObject& gate = world.create("Gate");
    gate.transform().setPosition({5, 0, 0});
    gate.add<BoxCollider>();
    gate.add<game::IgnorePlayerCollisionC>();
    Physics& physics = world.system<Physics>();
    steps(5);  // 0.1 s
    EXPECT_FALSE(physics.isCollisionIgnored(*lion.get<Collider>(), *gate.get<Collider>()));
    // 11 steps in all, or 0.22 s, just past the fifth of a second.
    steps(6);
    EXPECT_EQ(physics.isCollisionIgnored(*lion.get<Collider>(), *gate.get<Collider>()), lionKnown);
    // The reference is static and would outlast this pass, while the second one needs it empty.
    game::GlobalConditionC::mainPlayer.reset();
  }
}

}  // namespace
}  // namespace mh::test
