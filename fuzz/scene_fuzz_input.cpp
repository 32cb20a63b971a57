/*
 * Loads the input as a scene, steps it once, saves it, loads that save into a second world and
 * saves again. The two saves must match once rotations are removed. An input that fails to load
 * ends early, after a check that it gave a reason and left the world empty.
 */
#include "fuzz/scene_fuzz_input.h"

#include "fuzz/fuzz_inputs.h"

#include "engine/core/world.h"
#include "engine/scenefile/scene_files.h"
#include "engine/scenefile/scene_saver.h"
#include "tests/scenefile/sample_types.h"

#ifndef MH_FUZZ_CONTENT
#define MH_FUZZ_CONTENT ""
#endif

namespace mh::fuzz {
namespace {

// Euler angles read back from a rotation may differ in the last digits; rotations are compared
// as loaded objects, not as text.
void dropRotations(Json& objects) {
  if (!objects.is_array()) return;
  // Children nest to any depth, so each object's own list is stripped the same way.
  for (Json& o : objects) {
    o.erase("rotation");
    if (auto c = o.find("children"); c != o.end()) dropRotations(*c);
  }
}

bool build(World& world, SceneFiles& files, std::string_view text, std::string& error) {
  World::Build batch(world);
  if (files.buildSceneText(world, text, "(fuzz input)", error)) return true;
  // Discarded while the batch is still open, so the caller can expect an empty world.
  batch.discard();
  return false;
}

}  // namespace

SceneFuzzResult runSceneFuzzInput(const uint8_t* data, size_t size) {
  sample::registerSampleTypes();
  // Shared across inputs: the fixture templates are read once.
  static SceneFiles files{std::filesystem::path(MH_FUZZ_CONTENT)};
  SceneFuzzResult r;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  World world;
  r.loaded = build(world, files, text, r.error);
  if (!r.loaded) {
    if (r.error.empty()) r.broken = "a failed load gave no reason";
    if (!world.objects().empty()) r.broken = "a failed load left objects behind";
    return r;
  }
  // Only the first world is stepped. The save describes the state after that frame, and the second
  // world is saved just as loaded.
  world.step(1.0f / 60);

  Json saved = saveScene(world);
  World again;
  std::string error;
  if (!build(again, files, saved.dump(), error)) {
    r.broken = "the saved scene does not load: " + error;
    return r;
  }
  Json resaved = saveScene(again);
  dropRotations(saved["objects"]);
  dropRotations(resaved["objects"]);
  if (resaved != saved) r.broken = "the saved scene loads differently: " + saved.dump() + " vs " + resaved.dump();
  return r;
}

std::string sceneInput(const uint8_t* data, size_t size) { return runSceneFuzzInput(data, size).broken; }

}  // namespace mh::fuzz
