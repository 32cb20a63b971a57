// Character movers walking over a height field: the cost of one physics step (the movers' moves
// plus the physics world's own step) and how it grows with the number of movers.
//
//   Marching:  movers 3 units apart, all walking and turning alike: nobody is ever near anybody
//              (the common case of animals patrolling open terrain).
//   Wandering: movers 3 units apart, each circling its own way, so they meet and bump now and then.
//   Crowded:   movers 1.2 units apart, wandering: each has neighbours within reach nearly always.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain_collider.h"

namespace mh {
namespace {

// Walks at a steady pace, turning slowly, as a patrolling animal does.
class Wanderer : public Component {
 public:
  CharacterMover* mover = nullptr;
  float heading = 0;
  float turnRate = 0.3f;
  void onPhysicsStep() override {
    heading += turnRate * FrameTime::kPhysicsStep;
    mover->simpleMove(Vec3(std::sin(heading), 0, std::cos(heading)) * 2.0f);
  }
};

void buildScene(World& world, int count, float spacing, bool alike) {
  const int side = int(std::ceil(std::sqrt(float(count))));
  const int samples = int(float(side) * spacing) + 40;
  auto& terrain = world.create("Terrain").add<HeightFieldCollider>();
  terrain.columns = terrain.rows = samples;
  terrain.heights.resize(size_t(samples) * size_t(samples));
  for (int z = 0; z < samples; ++z)
    for (int x = 0; x < samples; ++x)
      terrain.heights[size_t(z) * size_t(samples) + size_t(x)] =
          1.5f * std::sin(float(x) * 0.07f) * std::cos(float(z) * 0.05f);
  terrain.object().transform().setPosition({-20, 0, -20});
  for (int i = 0; i < count; ++i) {
    SceneObject& o = world.create("Animal");
    const Vec3 at(float(i % side) * spacing, 3, float(i / side) * spacing);
    o.transform().setPosition(at);
    auto& m = o.add<CharacterMover>();
    m.center = {0, 1, 0};
    auto& w = o.add<Wanderer>();
    w.mover = &m;
    w.heading = alike ? 0 : float(i) * 0.7f;
    w.turnRate = alike ? 0.3f : 0.2f + 0.05f * float(i % 7);
  }
  // Let everyone land first.
  for (int i = 0; i < 100; ++i) world.step(FrameTime::kPhysicsStep);
}

void run(benchmark::State& state, float spacing, bool alike) {
  World world;
  const int count = int(state.range(0));
  buildScene(world, count, spacing, alike);
  for (auto _ : state) world.step(FrameTime::kPhysicsStep);  // exactly one physics step
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_mover"] =
      benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Marching(benchmark::State& state) { run(state, 3.0f, true); }
void Wandering(benchmark::State& state) { run(state, 3.0f, false); }
void Crowded(benchmark::State& state) { run(state, 1.2f, false); }

BENCHMARK(Marching)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wandering)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Crowded)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mh

BENCHMARK_MAIN();
