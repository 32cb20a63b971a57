// Hunting grounds full of animals: the cost of one frame (one physics step of 0.02 s) with N
// patrolling animals on capsule movers, 3 units apart in a square grid on flat ground, the lion
// standing at the grid's centre. The animals within 35 units of the lion hurry about without
// resting; the others walk and rest.
//
//   Patrolling: every animal patrols (random headings: the scene has no waypoint groups).
//   Mixed:      every third animal fights instead; those within 15 units chase the lion and
//               crowd around it (their attacks create nothing, so only the behaviour is timed).
//
// Each runs on two kinds of flat ground: a level box (terrain=0) and a flat height field
// (terrain=1), which is what the maps stand on. Reported: time per frame, and ns_per_animal = that
// time divided by N.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"
#include "game/combat/ai_set.h"
#include "game/combat/npc_patrolling.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"

namespace mh {
namespace {

constexpr float kSpacing = 3.0f;

CharacterMover& mover(SceneObject& o) {
  auto& m = o.add<CharacterMover>();
  m.radius = 0.5f;
  m.center = {0, 1, 0};
  return m;
}

void flatGround(World& world, Vec3 centre, float size, bool terrain) {
  SceneObject& ground = world.create("Ground");
  if (!terrain) {
    ground.transform().setPosition({centre.x, -0.5f, centre.z});
    ground.add<BoxCollider>().size = {size, 1, size};
    return;
  }
  auto& field = ground.add<HeightFieldCollider>();
  field.cellSize = {2, 2};
  field.columns = field.rows = int(size / 2) + 1;
  field.heights.assign(size_t(field.columns) * size_t(field.rows), 0.0f);
  ground.transform().setPosition({centre.x - size / 2, 0, centre.z - size / 2});
}

void buildScene(World& world, int count, bool mixed, bool terrain) {
  const int side = int(std::ceil(std::sqrt(float(count + 1))));
  const float extent = float(side - 1) * kSpacing;
  const Vec3 centre(extent / 2, 0, extent / 2);
  flatGround(world, centre, extent + 400, terrain);

  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  lion.transform().setPosition(centre);
  mover(lion);
  lion.add<game::StatusC>();

  int placed = 0;
  for (int slot = 0; placed < count; ++slot) {
    const Vec3 at(float(slot % side) * kSpacing, 0, float(slot / side) * kSpacing);
    if (glm::length(at - centre) < kSpacing / 2) continue;  // the lion's spot
    SceneObject& o = world.create("Animal");
    o.transform().setPosition(at);
    mover(o);
    if (mixed && placed % 3 == 2) {
      o.add<game::StatusC>();
      o.add<game::AIsetC>();
    } else {
      auto& p = o.add<game::NPCPatrollingC>();
      p.DetectRange = 35;
      p.minispeed = 2;
      p.fastspeed = 6;
    }
    ++placed;
  }
}

void run(benchmark::State& state, bool mixed) {
  game::GlobalConditionC::resetGlobals();
  World world;
  const int count = int(state.range(0));
  buildScene(world, count, mixed, state.range(1) != 0);
  for (int i = 0; i < 50; ++i) world.step(FrameTime::kPhysicsStep);  // start-up and the first moves
  for (auto _ : state) world.step(FrameTime::kPhysicsStep);          // exactly one physics step a frame
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_animal"] = benchmark::Counter(
      double(count) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Patrolling(benchmark::State& state) { run(state, false); }
void Mixed(benchmark::State& state) { run(state, true); }

// 600 frames: 12 s of game time, long enough for several moves and rests of every animal.
BENCHMARK(Patrolling)
    ->ArgNames({"animals", "terrain"})
    ->ArgsProduct({{100, 1000, 3000}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Mixed)
    ->ArgNames({"animals", "terrain"})
    ->ArgsProduct({{100, 1000, 3000}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mh

BENCHMARK_MAIN();
