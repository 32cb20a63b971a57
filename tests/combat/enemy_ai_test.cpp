/*
 * Checks how a fighting animal notices, chases, bites, staggers and gives up, by stepping a world
 * with that animal at the origin and a lion at a chosen distance. Tests set health, stability or
 * position, run frames, then read the animal's state and target, the recorded bites and the lion's
 * health. Three distances decide the outcomes: a lion within 15 units is noticed, a chase ends
 * beyond 30, and bites start at 2. Being hurt widens the search, which is why several tests lower
 * the health before the first frame.
 */
#include "engine/core/log.h"
#include "game/combat/bullet_status.h"
#include "game/events/global_condition.h"
#include "tests/combat/animal_fixture.h"

namespace mh::test {
namespace {

using game::AIsetC;
using game::AIState;

class EnemyAiTest : public AnimalFixture {
 protected:
  // A fighting animal at the origin and the lion at `lionAt`, on flat ground.
  AIsetC& scene(Vec3 lionAt) {
    ground();
    lionObject = &lion(lionAt);
    return fighter({0, 0, 0});
  }
  int lionHealth() const { return lionObject->get<game::StatusC>()->health; }
  SceneObject* lionObject = nullptr;
};

// One animal and lion setup with its outcome. `found` is about the target and `state` about acting
// on it, and the two can differ: a lion at {14, 5, 0} is 14.87 away, inside 15, so it becomes the
// target, yet its height leaves an unhurt animal idle.
struct NoticeCase {
  Vec3 lion;
  int health;  // of 100
  bool found;
  AIState state;
  int healthAfter;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << "lion at (" << c.lion.x << ", " << c.lion.y << "), health " << c.health;
}

class EnemyNoticeTest : public EnemyAiTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(EnemyNoticeTest, NoticesByRangeHeightAndWounds) {
  const NoticeCase& c = GetParam();
  AIsetC& ai = scene(c.lion);
  ai.object().get<game::StatusC>()->health = c.health;
  frames(3);
  EXPECT_EQ(ai.followTarget.get(), c.found ? lionObject : nullptr);
  EXPECT_EQ(ai.followState, c.state);
  EXPECT_EQ(ai.object().get<game::StatusC>()->health, c.healthAfter);
  EXPECT_EQ(ai.lostSight, 30.0f);
  EXPECT_EQ(ai.object().tag, "Enemy");
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyNoticeTest,
                         ::testing::Values(NoticeCase{{14, 0, 0}, 100, true, AIState::Moving, 100},
                                           NoticeCase{{16, 0, 0}, 100, false, AIState::Idle, 100},
                                           // In range but 5 units up: found, not noticed, unless the animal is hurt.
                                           NoticeCase{{14, 5, 0}, 100, true, AIState::Idle, 100},
                                           NoticeCase{{14, 5, 0}, 60, true, AIState::Moving, 60},
                                           // Hurt, it searches 15 + 30 + 3 units around; a lion that far is beyond the
                                           // chase, so it gives up at once with a full heal.
                                           NoticeCase{{47, 0, 0}, 60, true, AIState::Idle, 100},
                                           NoticeCase{{49, 0, 0}, 60, false, AIState::Idle, 60}));

TEST_F(EnemyAiTest, TargetIsTheNearestLionOrAlly) {
  AIsetC& ai = scene({10, 0, 0});
  SceneObject& wolf = world.create("Wolf");
  wolf.tag = "Ally";
  wolf.transform().setPosition({0, 0, 6});
  wolf.add<BoxCollider>();
  frames(2);
  EXPECT_EQ(ai.followTarget.get(), &wolf);
  // The search by tag that nothing calls agrees.
  ai.followTarget.reset();
  ai.FindClosest();
  EXPECT_EQ(ai.followTarget.get(), &wolf);
  ASSERT_EQ(ai.gos.size(), 2u);
  EXPECT_EQ(ai.gos[0].get(), lionObject);  // the lions first, then the allies
}

TEST_F(EnemyAiTest, ChasesAtFourUnitsASecondAndBitesAtTwo) {
  AIsetC& ai = scene({10, 0, 0});
  ai.object().get<game::StatusC>()->atk = 20;
  run(0.5f);
  // From 10 units away down to the 2 at which it bites is 8 units, or 2 s at this pace, so both
  // readings, at 0.5 s and 1.5 s, fall within the chase.
  const float x0 = ai.transform().position().x;
  run(1);
  EXPECT_NEAR(ai.transform().position().x - x0, 4.0f, 0.1f);
  EXPECT_EQ(clipOf(ai.object()), "Run");

  ASSERT_GT(runUntil([&] { return ai.followState == AIState::Pausing; }), 0);
  EXPECT_NEAR(glm::length(ai.GetDestination() - ai.transform().position()), 2.0f, 0.07f);
  EXPECT_TRUE(ai.attacking);
  ASSERT_EQ(bitesMade, 0);
  runUntil([&] { return bitesMade > 0; });
  auto* carrier = bites[0]->get<game::BulletStatusC>();
  EXPECT_EQ(carrier->shooterTag, "Enemy");
  EXPECT_EQ(carrier->shooter.get(), &ai.object());
  // Read while the carrier still exists: two frames later the bite is gone, and the lion's loss is
  // compared with this exact value.
  const int damage = carrier->totalDamage;
  // Whole-number arithmetic: 25 * 85 / 100 gives 21 as the least damage accepted.
  EXPECT_GE(damage, (20 + 5) * 85 / 100);
  frames(2);  // the bite lands and goes
  EXPECT_FALSE(bites[0]);
  EXPECT_EQ(lionHealth(), 100 - damage);
}

struct StrikeCase {
  const char* name;
  bool stability;
  float hitAt;  // seconds after the attack started; negative: no hit
  int bitesAfterWindUp;
  bool staggered;
};

class EnemyStrikeTest : public EnemyAiTest, public ::testing::WithParamInterface<StrikeCase> {};

void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

TEST_P(EnemyStrikeTest, WindUpRecoveryAndHits) {
  const StrikeCase& c = GetParam();
  AIsetC& ai = scene({1.5f, 0, 0});
  ai.stability = c.stability;
  ASSERT_GT(runUntil([&] { return ai.attacking; }), 0);
  const double started = world.time().time;
  auto since = [&] { return float(world.time().time - started); };

  bool hit = false, staggered = false;
  int bitesAtWindUp = -1, bitesAtNextWindUp = -1;
  // The wind-up ends near 0.8 s, the 0.9 s recovery near 1.7 s and the second wind-up near 2.5 s,
  // so the loop stops just after a second bite is due.
  while (since() < 2.55f) {
    world.step(kDt);
    // The hit is sent once, in the first frame at or after `hitAt`. `flinch` is read at once
    // because the stagger is over well before the loop ends.
    if (c.hitAt >= 0 && !hit && since() >= c.hitAt) {
      hit = ai.object().send("Flinch", Vec3{1, 0, 0});
      staggered = ai.flinch;
    }
    if (bitesAtWindUp < 0 && since() >= 0.85f) bitesAtWindUp = bitesMade;
    if (since() < 0.75f) {
      EXPECT_EQ(bitesMade, 0) << "before the wind-up ends";
    }
    if (since() < 2.45f && c.bitesAfterWindUp == 1) {
      EXPECT_LE(bitesMade, 1) << "during the recovery";
    }
  }
  bitesAtNextWindUp = bitesMade;
  EXPECT_EQ(bitesAtWindUp, c.bitesAfterWindUp);
  EXPECT_EQ(staggered, c.staggered);
  // An attack that went through recovers for 0.9 s and strikes again at once while the lion stays.
  if (c.bitesAfterWindUp == 1) {
    // This covers the hit at 1.2 s too: a stagger during the recovery does not push the second
    // bite past 2.55 s.
    EXPECT_EQ(bitesAtNextWindUp, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyStrikeTest,
                         ::testing::Values(StrikeCase{"unhit", false, -1, 1, false},
                                           StrikeCase{"hit winding up", false, 0.4f, 0, true},
                                           StrikeCase{"hit recovering", false, 1.2f, 1, true},
                                           StrikeCase{"stable, hit winding up", true, 0.4f, 1, false}));

TEST_F(EnemyAiTest, StaggerTurnsItToItsTargetAndSetsItChasing) {
  AIsetC& ai = scene({0, 0, 10});
  ai.transform().setEulerAngles({0, 90, 0});  // facing +x, away from the lion
  frames(1);
  // With a zero direction passed in, the turn and the knock can only come from where the target
  // is: the lion is towards +z, so the animal faces +z and `knock` points to -z.
  ai.Flinch(Vec3{0});
  EXPECT_TRUE(ai.flinch);
  EXPECT_EQ(ai.followState, AIState::Moving);
  EXPECT_NEAR(ai.transform().forward().z, 1.0f, 1e-4f);
  EXPECT_NEAR(ai.knock.z, -1.0f, 1e-4f);
  const Vec3 at = ai.transform().position();
  run(0.15f);
  EXPECT_EQ(ai.transform().position(), at);  // held for 0.2 s
  run(0.1f);
  EXPECT_FALSE(ai.flinch);
}

TEST_F(EnemyAiTest, TooLongAChaseEndsIdleAtFullBaseHealth) {
  AIsetC& ai = scene({10, 0, 0});
  auto* status = ai.object().get<game::StatusC>();
  // The fraction shows that the heal cuts down to a whole number: 100.9 gives 100, not 101.
  status->maxHealth = 100.9f;
  status->health = 40;
  run(0.5f);
  ASSERT_EQ(ai.followState, AIState::Moving);
  // Hurt, the animal searches 48 units around and still finds the lion at 31, but that is past the
  // 30 of `lostSight`, so the chase ends.
  lionObject->transform().setPosition({ai.transform().position().x + 31, 0, 0});
  frames(2);
  EXPECT_EQ(ai.followState, AIState::Idle);
  EXPECT_EQ(status->health, 100);
  const Vec3 at = ai.transform().position();
  run(1);
  EXPECT_EQ(ai.followState, AIState::Idle);  // healed, it no longer cares about a lion that far
  EXPECT_EQ(ai.transform().position(), at);
}

TEST_F(EnemyAiTest, FreezeAllStopsTheChaseIdle) {
  AIsetC& ai = scene({10, 0, 0});
  run(0.5f);
  game::GlobalConditionC::freezeAll = true;
  frames(1);
  const Vec3 at = ai.transform().position();
  run(1);
  EXPECT_EQ(ai.followState, AIState::Idle);
  EXPECT_EQ(ai.transform().position(), at);
  EXPECT_EQ(clipOf(ai.object()), "idle");
  game::GlobalConditionC::freezeAll = false;
  // In its half second of chase the animal covered at most about 2 of the 10 units, so the lion is
  // still within 15 and is noticed again on release.
  run(0.5f);
  EXPECT_EQ(ai.followState, AIState::Moving);
}

}  // namespace
}  // namespace mh::test
