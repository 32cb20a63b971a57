// The loading scene's work on the jungle map: the preparation a piece a frame (the longest piece is
// the frame the player may feel), then the build from the prepared work, against a build straight
// from the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenefile/scene_files.h"
#include "engine/scenefile/scene_preparation.h"
#include "game/register.h"

namespace {

using namespace mh;
using Clock = std::chrono::steady_clock;

// Converting to a floating-point duration keeps the fraction: 1500 microseconds give 1.5, where
// whole milliseconds would give 1.
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The benchmark's own time covers preparation and build together; the counters split them using
// separate clock readings summed over the iterations.
void BM_PrepareThenBuildJungle(benchmark::State& state) {
  game::registerAllTypes();
  Log::toStderr(false);
  double longest = 0, preparing = 0, building = 0;
  size_t steps = 0;
  for (auto _ : state) {
    // Creating the world and pointing it at the content stay outside the measured time, as does
    // destroying it below.
    state.PauseTiming();
    auto world = std::make_unique<World>();
    useContentDirectory(*world, MH_CONTENT);
    state.ResumeTiming();
    ScenePreparation preparation(*world, "Jungle");
    bool more = true;
    while (more) {
      const auto start = Clock::now();
      // Each step is timed alone, because one slow step would vanish in the average.
      more = preparation.step();
      const double took = ms(Clock::now() - start);
      longest = std::max(longest, took);
      preparing += took;
    }
    if (preparation.failed()) {
      state.SkipWithError(preparation.error().c_str());
      break;
    }
    // Overwritten rather than summed, so the counter shows the last iteration's steps.
    steps = preparation.stepsDone();
    const auto start = Clock::now();
    world->loadSceneNow("Jungle");
    building += ms(Clock::now() - start);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  // Sums become means per iteration: 600 ms over 3 iterations reports 200. The longest step is a
  // maximum over the whole run, so it is not divided.
  const double n = double(state.iterations());
  state.counters["steps"] = double(steps);
  state.counters["longest_step_ms"] = longest;
  state.counters["prepare_ms"] = preparing / n;
  state.counters["build_ms"] = building / n;
}

// The baseline: same setup and load with no preparation, to compare with prepare_ms plus build_ms.
void BM_BuildJungleFromTheFile(benchmark::State& state) {
  game::registerAllTypes();
  Log::toStderr(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    useContentDirectory(*world, MH_CONTENT);
    state.ResumeTiming();
    world->loadSceneNow("Jungle");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_PrepareThenBuildJungle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildJungleFromTheFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
