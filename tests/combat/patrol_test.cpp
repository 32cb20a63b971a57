#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "game/events/global_condition.h"
#include "tests/combat/animal_fixture.h"

namespace mh::test {
namespace {

using game::NPCPatrollingC;

// A patrolling animal at the origin with a triangle of waypoints 6 units a side, and a lion
// `lionDistance` away along +x (none for 0).
class PatrolTest : public AnimalFixture {
 protected:
  NPCPatrollingC& patrol(float lionDistance, const std::vector<Vec3>& points = {{0, 0, 6}, {6, 0, 6}, {6, 0, 0}}) {
    ground();
    if (lionDistance > 0) lion({lionDistance, 0, 0});
    waypointGroup("Route", points);
    auto& p = patroller({0, 0, 0});
    p.GetNameWay = "Route";
    return p;
  }
};

// What a run of frames showed of an animal's pace, rests and clips.
struct Observed {
  float fastestStride = 0;
  std::vector<int> rests;                           // frames idle between two moves
  std::vector<int> moves;                           // frames of each finished move
  std::set<int> movingStates;                       // 1 random heading, 2 waypoint
  std::set<std::string> movingClips, restingClips;  // once a fade is long over
};

Observed watch(World& world, NPCPatrollingC& p, float seconds, float dt) {
  Observed seen;
  std::vector<int> states;
  int inState = 0;
  bool moved = false;  // before its first move the animal shows whatever its model started with
  for (int f = 0; f < int(std::lround(seconds / dt)); ++f) {
    const Vec3 before = p.transform().position();
    world.step(dt);
    seen.fastestStride = std::max(seen.fastestStride, glm::length(p.transform().position() - before));
    inState = !states.empty() && (states.back() == 0) == (p.state == 0) ? inState + 1 : 1;
    const std::string clip(p.object().get<ClipAnimation>()->currentClip());
    if (inState == 30 && p.state != 0) seen.movingClips.insert(clip);
    if (inState == 30 && p.state == 0 && moved) seen.restingClips.insert(clip);
    if (p.state != 0) seen.movingStates.insert(p.state);
    moved = moved || p.state != 0;
    states.push_back(p.state == 0 ? 0 : 1);
  }
  // Run lengths; the first and the last stretch may be cut short by the watch, so they are left out.
  std::vector<std::pair<int, int>> runs;
  for (int s : states)
    if (runs.empty() || runs.back().first != s)
      runs.push_back({s, 1});
    else
      ++runs.back().second;
  for (size_t i = 1; i + 1 < runs.size(); ++i) (runs[i].first == 0 ? seen.rests : seen.moves).push_back(runs[i].second);
  return seen;
}

struct PaceCase {
  float lionDistance;
  float detectRange;
  int waypoints;
  float speed;
  int ww;
  const char* movingClip;
  int restFrames;  // at 60 frames a second
  int movingState;
};

void PrintTo(const PaceCase& c, std::ostream* os) {
  *os << "lion at " << c.lionDistance << ", " << c.waypoints << " waypoints";
}

class PatrolPaceTest : public PatrolTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PatrolPaceTest, PaceRestsAndClipsFollowTheLionsDistance) {
  const PaceCase& c = GetParam();
  std::vector<Vec3> points = {{0, 0, 6}, {6, 0, 6}, {6, 0, 0}};
  points.resize(size_t(c.waypoints));
  auto& p = patrol(c.lionDistance, points);
  p.DetectRange = c.detectRange;
  const Observed seen = watch(world, p, 24, kDt);

  EXPECT_EQ(p.speed, c.speed);
  EXPECT_EQ(p.ww, c.ww);
  EXPECT_NEAR(seen.fastestStride, c.speed * kDt, 1e-3f);
  EXPECT_EQ(seen.movingStates, std::set<int>{c.movingState});
  EXPECT_EQ(seen.movingClips, std::set<std::string>{c.movingClip});
  ASSERT_FALSE(seen.rests.empty());
  for (int rest : seen.rests) EXPECT_NEAR(rest, c.restFrames, 1);
  if (c.restFrames > 1) {
    EXPECT_EQ(seen.restingClips, std::set<std::string>{"idle"});
  }
  if (c.movingState == 1) {  // random headings last five seconds, alerted or not
    for (int move : seen.moves) EXPECT_NEAR(move, 300, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, PatrolPaceTest,
                         ::testing::Values(
                             // Alerted: fast, no rest, running from point to point.
                             PaceCase{20, 35, 3, 6, 1, "Run", 1, 2},
                             // Calm: slow, 3.5 s rests, walking.
                             PaceCase{50, 35, 3, 2, 0, "Walk", 210, 2},
                             // With one waypoint or none the animal wanders on random headings with its moving clip
                             // (ranges chosen so that its wanders never take it across the range).
                             PaceCase{10, 1000, 1, 6, 1, "Walk", 1, 1}, PaceCase{200, 35, 0, 2, 0, "Walk", 210, 1}));

TEST_F(PatrolTest, OrderedPatrolLoopsThroughTheWaypoints) {
  auto& p = patrol(20);
  std::vector<int> visits;
  SceneObject* last = nullptr;
  for (int f = 0; f < 60 * 20 && visits.size() < 7; ++f) {
    world.step(kDt);
    if (p.headToPoint.get() == last) continue;
    // It heads on only from the point it was sent to.
    if (last) {
      EXPECT_LE(glm::length(last->transform().position() - p.transform().position()), 0.2f + 1e-4f);
    }
    last = p.headToPoint.get();
    for (size_t i = 0; i < p.waypoints.size(); ++i)
      if (p.waypoints[i].get() == last) visits.push_back(int(i));
  }
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
}

TEST_F(PatrolTest, RandomPatrolPicksOnlyItsOwnWaypointsAndAllOfThem) {
  auto& p = patrol(20);
  p.randomWaypoints = true;
  std::set<SceneObject*> picked;
  for (int f = 0; f < 60 * 30; ++f) {
    world.step(kDt);
    if (p.headToPoint) picked.insert(p.headToPoint.get());
  }
  std::set<SceneObject*> all;
  for (auto& w : world.find("Route")->children()) all.insert(w);
  EXPECT_EQ(picked, all);
}

TEST_F(PatrolTest, AnimalStartsAsHuntedEvenWithoutLionOrWaypointGroup) {
  ground();
  auto& p = patroller({0, 0, 0});
  p.object().tag = "Civilian";
  p.GetNameWay = "NoSuchRoute";
  run(3);
  EXPECT_EQ(p.object().tag, "Enemy");
  EXPECT_TRUE(p.waypoints.empty());
  EXPECT_FALSE(p.myWay);
  // No lion: the pace and pauses stay as configured, and it wanders.
  EXPECT_EQ(p.speed, 4.0f);
  EXPECT_EQ(p.idleDuration, 2.0f);
  EXPECT_EQ(p.state, 1);

  // A lion placed later is noticed within a second.
  lion({10, 0, 0});
  run(1.1f);
  EXPECT_TRUE(p.PlayerC);
  EXPECT_EQ(p.speed, 6.0f);
}

TEST_F(PatrolTest, FreezingHoldsAnimalsIdleUntilReleased) {
  ground();
  lion({20, 0, 0});
  auto& a = patroller({0, 0, 0});
  auto& b = patroller({0, 0, -10});
  run(1);
  ASSERT_GT(a.state, 0);
  ASSERT_GT(b.state, 0);

  for (int pass = 0; pass < 2; ++pass) {
    const bool everyone = pass == 1;
    SCOPED_TRACE(everyone ? "freezeAll" : "freeze");
    if (everyone)
      game::GlobalConditionC::freezeAll = true;
    else
      a.freeze = b.freeze = true;
    frames(1);
    const Vec3 atA = a.transform().position(), atB = b.transform().position();
    run(1);
    for (auto* p : {&a, &b}) {
      EXPECT_EQ(p->state, 0);
      EXPECT_EQ(clipOf(p->object()), "idle");
    }
    EXPECT_EQ(a.transform().position(), atA);
    EXPECT_EQ(b.transform().position(), atB);

    a.freeze = b.freeze = false;
    game::GlobalConditionC::freezeAll = false;
    run(0.5f);
    EXPECT_NE(a.transform().position(), atA);
  }
}

TEST_F(PatrolTest, LongFramesDoNotCarryItPastTheWaypoint) {
  // Strides of 1.5 units: from 0.75 short of the point an unclamped stride lands 0.75 beyond it,
  // and turning back it lands 0.75 short again, for ever.
  auto& p = patrol(20, {{0, 0, 5.25f}, {0, 0, -5.25f}});
  for (int f = 0; f < 8; ++f) world.step(0.25f);
  EXPECT_EQ(p.headToPoint.get(), p.waypoints[1].get());
}

TEST_F(PatrolTest, FirstStrideTowardsANewWaypointGoesItsWay) {
  // Facing +z with its first waypoint off to the side along +x: the frame that picks the waypoint
  // turns the animal to it, so the stride of the next frame already heads there.
  auto& p = patrol(0, {{6, 0, 0}, {0, 0, -6}});
  int frames = 0;
  while (p.state != 2 && frames++ < 600) world.step(1 / 60.0f);
  ASSERT_EQ(p.state, 2);
  const Vec3 before = p.transform().position();
  world.step(1 / 60.0f);
  const Vec3 stride = p.transform().position() - before;
  const Vec3 point = p.waypoints[0]->transform().position();
  const Vec3 towards(point.x - before.x, 0, point.z - before.z);
  ASSERT_GT(glm::length(stride), 0.0f);
  EXPECT_GT(glm::dot(glm::normalize(Vec3(stride.x, 0, stride.z)), glm::normalize(towards)), 0.99f);
}

}  // namespace
}  // namespace mh::test
