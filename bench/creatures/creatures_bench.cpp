// Each creature's smooth surfaces: the triangles they take and the time to build them (polygonise
// and skin, once per model per run), then the time to pose them for a frame.
#include <benchmark/benchmark.h>

#include "engine/anim/model.h"
#include "engine/render/model_look.h"
#include "game/art/creature_body.h"
#include "game/art/creature_models.h"

namespace {

void buildSkins(benchmark::State& state, const mh::art::Proportions& p) {
  size_t triangles = 0, far = 0;
  for (auto _ : state) {
    mh::art::Builder b(p);
    mh::art::buildBody(b, p);
    b.finishSkins(7000);
    triangles = far = 0;
    for (const mh::ModelSkin& s : b.look().skins->get()) {
      triangles += s.mesh->rest.indices.size() / 3;
      far += s.far ? s.far->rest.indices.size() / 3 : 0;
    }
  }
  state.counters["triangles"] = double(triangles);
  state.counters["far"] = double(far);
}

void poseLion(benchmark::State& state) {
  mh::art::registerCreatureModels();
  const mh::ModelLook* look = mh::ModelLooks::global().find("Lion");
  auto model = mh::ModelRegistry::global().find("Lion");
  std::vector<mh::Mat4> bones(model->skeleton.size(), mh::Mat4(1));
  const auto& skins = look->skins->get();
  std::vector<mh::MeshData> out(skins.size());
  for (auto _ : state)
    for (size_t i = 0; i < skins.size(); ++i) mh::skinMesh(*skins[i].mesh, bones, out[i]);
}

const bool registered = [] {
  for (const mh::art::Proportions& p : mh::art::allProportions())
    benchmark::RegisterBenchmark(("build/" + p.name).c_str(), buildSkins, p)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  benchmark::RegisterBenchmark("pose/Lion", poseLion)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
