// Loading and building a 5,000-object scene: parse, expand templates, make objects and components,
// resolve references, set fields and wake everything.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scenefile/scene_files.h"
#include "tests/scenefile/sample_types.h"

namespace {

using namespace mh;

constexpr int kGroups = 50;
constexpr int kPerGroup = 99;  // plus the group itself: 50 x 100 = 5,000 objects

// Every object has two components and a reference to its previous sibling.
std::string plainScene() {
  std::string s = "{\"objects\": [";
  for (int g = 0; g < kGroups; ++g) {
    // The separator goes before each entry but the first, so the arrays have no trailing comma,
    // which JSON would reject.
    s += g ? ",\n" : "\n";
    s += "{\"name\": \"G" + std::to_string(g) + "\", \"children\": [";
    for (int i = 0; i < kPerGroup; ++i) {
      std::string prev = "G";
      // The path names the sibling before this one: in group 7, i = 5 gives "G7/O4". The first
      // child has none before it and names itself, "G7/O0".
      prev += std::to_string(g) + "/O" + std::to_string(i == 0 ? 0 : i - 1);
      s += i ? "," : "";
      s += "{\"name\": \"O" + std::to_string(i) + "\", \"tag\": \"Enemy\", \"position\": [" + std::to_string(i) +
           ", 0, 1], \"rotation\": [0, 90, 0], \"components\": [{\"type\": \"Label\", \"fields\": {\"text\": \"o\"}}, "
           "{\"type\": \"Everything\", \"fields\": {\"count\": 3, \"speed\": 2.5, \"tint\": \"#ff8000\", \"side\": "
           "\"Enemy\", "
           "\"target\": \"" +
           prev + "\", \"label\": \"" + prev + "\", \"points\": [{\"position\": [1, 2, 3], \"delay\": 1}]}}]}";
    }
    s += "]}";
  }
  return s + "\n]}";
}

// 1,667 copies of a three-object template (5,001 objects), each with an override.
std::string templateScene() {
  std::string s = "{\"objects\": [";
  for (int i = 0; i < 1667; ++i) {
    s += i ? ",\n" : "\n";
    s += "{\"template\": \"templates/deer.json\", \"name\": \"D" + std::to_string(i) + "\", \"position\": [" +
         std::to_string(i) +
         ", 0, 0], \"components\": [{\"type\": \"Everything\", \"fields\": {\"count\": " + std::to_string(i) + "}}]}";
  }
  return s + "\n]}";
}

// Shared body of both scene benchmarks. The text is generated before the call, so building the
// string is not part of the measured time.
void load(benchmark::State& state, const std::string& text) {
  sample::registerSampleTypes();
  Log::toStderr(false);
  SceneFiles files(std::filesystem::path(MH_FIXTURES) / "content");
  size_t objects = 0;
  for (auto _ : state) {
    auto world = std::make_unique<World>();
    {
      // The inner scope matters: Build's destructor does the waking, so closing the scope here
      // puts that work inside the timed part and before the objects are counted.
      World::Build build(*world);
      std::string error;
      if (!files.buildSceneText(*world, text, "bench", error)) {
        state.SkipWithError(error.c_str());
        break;
      }
    }  // wakes every object
    objects = world->objects().size();
    // The world is torn down by hand while the clock is stopped. Left to the unique_ptr, the
    // teardown would run at the end of the iteration and count as loading time.
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = double(objects);
  // The rate scales the per-iteration count by the iterations and divides by the time: 5,000
  // objects at 10 ms an iteration reads as 500,000 objects/s.
  state.counters["objects/s"] = benchmark::Counter(double(objects), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoadScene5000Objects(benchmark::State& state) { load(state, plainScene()); }
void BM_LoadScene5000ObjectsFromTemplates(benchmark::State& state) { load(state, templateScene()); }

void BM_CopyTemplate(benchmark::State& state) {
  sample::registerSampleTypes();
  // One world serves all iterations, so its setup is not measured, only the copying.
  World world;
  useContentDirectory(world, std::filesystem::path(MH_FIXTURES) / "content");
  const TemplateRef ref{"templates/herd.json"};
  for (auto _ : state) {
    SceneObject* copy = world.instantiate(ref, Vec3(0), Quat(1, 0, 0, 0));
    benchmark::DoNotOptimize(copy);
    // Removing the copy and the zero-length step after it are left out of the time. Without the
    // removal, copies would pile up in the shared world and later iterations would measure a
    // fuller one.
    state.PauseTiming();
    world.remove(*copy);
    world.step(0);
    state.ResumeTiming();
  }
  state.counters["copies/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene5000ObjectsFromTemplates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
