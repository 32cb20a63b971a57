/*
 * Checks a companion by stepping a world frame by frame while it follows its master, hunts,
 * strikes in combos, turns back on its leash and dies with its master. Tests place the lion, the
 * wolf and a deer at chosen distances, step until a state or a number of bites is reached, then
 * compare times and positions. `bitesMade` and `bites` from the base fixture record the strikes,
 * and `wolf.freeze` marks the start of a combo. The distances sit around the limits being checked:
 * 3 units to strike, 12 and 20 for the leash.
 */
#include "engine/core/log.h"
#include "game/combat/bullet_status.h"
#include "tests/combat/animal_fixture.h"

namespace mh::test {
namespace {

using game::AIfriendC;
using game::AIStatef;

class CompanionTest : public AnimalFixture {
 protected:
  // The lion at the origin as the wolf's master, the wolf `wolfAt`.
  AIfriendC& scene(Vec3 wolfAt) {
    ground();
    master = &lion({0, 0, 0});
    return companion(wolfAt, master);
  }
  // Steps until the wolf starts a combo; the time of its first frame in it.
  void untilComboStarts(AIfriendC& wolf) {
    // A failed ASSERT returns only from this helper, not from the test that called it, which would
    // run on with a wolf that never struck.
    ASSERT_GT(runUntil([&] { return wolf.freeze; }), 0);
  }
  SceneObject* master = nullptr;
};

TEST_F(CompanionTest, RunsToItsMasterThenHuntsTheNearestAnimalAndStrikes) {
  ground();
  SceneObject& lionObject = lion({0, 0, 0});
  lionObject.name = "Master";  // companions follow the object of that name
  AIfriendC& wolf = companion({10, 0, 0}, nullptr);
  game::StatusC& deer = prey("Deer", {-13.5f, 0, 0});
  frames(1);
  EXPECT_EQ(wolf.object().tag, "Ally");
  EXPECT_EQ(wolf.master.get(), &lionObject);
  EXPECT_EQ(wolf.followState, AIStatef::FollowMaster);
  run(0.5f);
  // Measured once the wolf is at full pace. At 4 units a second the 7 units from x = 10 to its
  // stop at 3 take 1.75 s, so both readings, at about 0.5 s and 1.5 s, fall before it stops.
  const float x0 = wolf.transform().position().x;
  run(1);
  EXPECT_NEAR(x0 - wolf.transform().position().x, 4.0f, 0.1f);

  ASSERT_GT(runUntil([&] { return wolf.followState == AIStatef::Idle; }), 0);
  EXPECT_NEAR(mh::distance(wolf.transform().position(), lionObject.transform().position()), 3.0f, 0.07f);
  run(1);  // the deer is 16.5 away: out of range
  EXPECT_EQ(wolf.followState, AIStatef::Idle);
  EXPECT_EQ(wolf.followTarget.get(), &deer.object());

  // 14 units is in range and puts the deer near x = -11. The wolf then stops to strike near x =
  // -8, which is 8 from the master and inside the 12 unit leash.
  deer.object().transform().setPosition(wolf.transform().position() - Vec3{14, 0, 0});
  frames(1);
  EXPECT_EQ(wolf.followState, AIStatef::Moving);
  untilComboStarts(wolf);
  EXPECT_EQ(wolf.followState, AIStatef::Pausing);
  EXPECT_NEAR(mh::distance(wolf.transform().position(), deer.transform().position()), 3.0f, 0.07f);

  // 0.5 s wind-up, the bite, 0.8 s pause, 1.0 s recovery, then the next combo.
  const float first = runUntil([&] { return bitesMade == 1; }, 3);
  EXPECT_NEAR(first, 0.5f, 1.5f / 60);
  auto* carrier = bites[0]->get<game::BulletStatusC>();
  EXPECT_EQ(carrier->shooterTag, "Player");
  EXPECT_EQ(carrier->shooter.get(), &wolf.object());
  // The second wait starts at the first bite, so `first` is added to measure from the start of the
  // combo: 2.8 s in all.
  EXPECT_NEAR(first + runUntil([&] { return bitesMade == 2; }, 3), 0.5f + 0.8f + 1.0f + 0.5f, 2.5f / 60);
}

TEST_F(CompanionTest, ThreeClipsMakeAThreeHitComboWithAVoicePerHit) {
  AIfriendC& wolf = scene({2, 0, 0});
  wolf.attackAnimation = {{"Attack1"}, {"Attack2"}, {"Attack3"}};
  wolf.attackVoice = {{"bite"}, {}, {"roar"}};
  prey("Deer", {4.5f, 0, 0});
  untilComboStarts(wolf);
  EXPECT_EQ(wolf.continueAttack, 3);
  const double t0 = world.time().time;
  std::vector<float> bitesAt;
  std::vector<std::string> clips;
  // Bites are due at 0.5, 1.8 and 3.1 s, each 0.8 s of pause and 0.5 s of wind-up after the last.
  // Stopping at 3.3 s leaves out the next combo, which would first bite at about 5.4 s.
  while (world.time().time - t0 < 3.3) {
    const int before = bitesMade;
    world.step(kDt);
    if (bitesMade > before) {
      bitesAt.push_back(float(world.time().time - t0));
      clips.push_back(clipOf(wolf.object()));
    }
  }
  ASSERT_EQ(bitesAt.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(bitesAt[i], 0.5f + 1.3f * float(i), 1.5f / 60) << i;
  EXPECT_EQ(clips, (std::vector<std::string>{"Attack1", "Attack2", "Attack3"}));
  EXPECT_EQ(sounds().playedClip("bite").size(), 1u);
  EXPECT_EQ(sounds().playedClip("roar").size(), 1u);
  // The empty second voice plays nothing, so three hits make two sounds.
  EXPECT_EQ(sounds().played().size(), 2u);
}

struct LeashCase {
  AIStatef state;
  float masterDistance;
  float targetDistance;
  AIStatef after;
};

void PrintTo(const LeashCase& c, std::ostream* os) {
  *os << int(c.state) << " at " << c.masterDistance << " from the master";
}

class CompanionLeashTest : public CompanionTest, public ::testing::WithParamInterface<LeashCase> {};

TEST_P(CompanionLeashTest, TurnsBackWhenTooFarFromItsMaster) {
  const LeashCase& c = GetParam();
  AIfriendC& wolf = scene({c.masterDistance, 0, 0});
  prey("Deer", {c.masterDistance + c.targetDistance, 0, 0});
  // The wolf first runs a frame in a state of its own; the state is then forced, so the next frame
  // alone decides whether it turns back.
  frames(1);
  wolf.followState = c.state;
  frames(1);
  EXPECT_EQ(wolf.followState, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompanionLeashTest,
                         ::testing::Values(
                             // Chasing: the leash is detectRange + 5, even with the target within reach.
                             LeashCase{AIStatef::Moving, 20.5f, 2.5f, AIStatef::FollowMaster},
                             LeashCase{AIStatef::Moving, 19.5f, 10, AIStatef::Moving},
                             // Striking: 12.
                             LeashCase{AIStatef::Pausing, 12.5f, 2.5f, AIStatef::FollowMaster},
                             LeashCase{AIStatef::Pausing, 11.5f, 2.5f, AIStatef::Pausing}));

TEST_F(CompanionTest, TargetsMoreThanFourUnitsUpOrDownAreNotChased) {
  AIfriendC& wolf = scene({2, 0, 0});
  game::StatusC& deer = prey("Deer", {7, 5, 0});
  struct Case {
    float height;
    AIStatef state;
  } cases[] = {{5, AIStatef::Idle}, {-5, AIStatef::Idle}, {3.5f, AIStatef::Moving}};
  // One wolf goes through the cases in turn, so the case that sets it moving comes last. The deer
  // is 5 units off on the ground and, 5 up, still only 7.1 away, so height alone keeps the wolf
  // idle.
  for (const Case& c : cases) {
    deer.transform().setPosition({7, c.height, 0});
    run(0.5f);
    EXPECT_EQ(wolf.followState, c.state) << c.height;
  }
}

TEST_F(CompanionTest, DiesWhenItsMasterGoesOrItHasNone) {
  LogCapture log;
  ground();
  AIfriendC& orphan = companion({0, 0, 0}, nullptr);
  Handle<SceneObject> orphanObject(orphan.object());
  frames(1);
  EXPECT_TRUE(log.contains("Please Assign It's Master first"));
  EXPECT_FALSE(orphanObject);

  master = &lion({0, 0, 5});
  AIfriendC& wolf = companion({3, 0, 5}, master);
  Handle<SceneObject> wolfObject(wolf.object());
  run(1);
  ASSERT_TRUE(wolfObject);
  world.remove(*master);
  frames(1);  // the master goes at the end of this frame
  EXPECT_TRUE(wolfObject);
  frames(1);
  EXPECT_FALSE(wolfObject);
  EXPECT_EQ(log.count("This Object didn't assign the Death Body"), 2);  // both ran the death rule
}

TEST_F(CompanionTest, ItsKillsCountTowardTheLevel) {
  AIfriendC& wolf = scene({2, 0, 0});
  SceneObject& jaw = world.create("Jaw", &wolf.object());
  // The deer is 2.9 from the wolf, just within striking distance. With the wolf facing it, the jaw
  // is near x = 3.5, only 1.4 from the deer.
  jaw.transform().setLocalPosition({0, 0.5f, 1.5f});
  wolf.attackPoint = &jaw;
  game::StatusC& deer = prey("Deer", {4.9f, 0, 0});
  deer.health = 1;
  Handle<SceneObject> deerObject(deer.object());
  ASSERT_GT(runUntil([&] { return !deerObject; }, 5), 0);
  EXPECT_EQ(prefs.getInt("Deer"), 1);
}

class CompanionHitTest : public CompanionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CompanionHitTest, HitDuringAWindUpCancelsTheRestOfTheComboUnlessStable) {
  const bool stable = GetParam();
  AIfriendC& wolf = scene({2, 0, 0});
  wolf.stability = stable;
  wolf.attackAnimation = {{"Attack1"}, {"Attack2"}, {"Attack3"}};
  prey("Deer", {4.5f, 0, 0});
  untilComboStarts(wolf);
  run(1.5f);  // into the second wind-up
  ASSERT_EQ(bitesMade, 1);
  EXPECT_TRUE(wolf.object().send("Flinch", Vec3{0, 0, 1}));
  EXPECT_EQ(wolf.flinch, !stable);
  // The second bite is due at 1.8 s, and 1.5 + 0.35 = 1.85 s is just past it, so a cancelled
  // wind-up shows as a count still at 1.
  run(0.35f);
  EXPECT_EQ(bitesMade, stable ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Stability, CompanionHitTest, ::testing::Bool());

}  // namespace
}  // namespace mh::test
