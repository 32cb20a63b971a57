#include <filesystem>
#include <string_view>

#include "engine/core/world.h"
#include "engine/scenefile/scene_files.h"
#include "fuzz/fuzz_inputs.h"
#include "game/register.h"

#ifndef MH_FUZZ_GAME_CONTENT
#define MH_FUZZ_GAME_CONTENT ""
#endif

namespace mh::fuzz {

// A scene file with the game's own component types and templates: it loads (and then the world
// steps a few frames without a fault, a hang or an unbounded allocation) or it says why and leaves
// nothing behind. Loading alone could not find a size or count that only fails once it is built.
std::string gameSceneInput(const uint8_t* data, size_t size) {
  static const bool registered = (game::registerAllTypes(), true);
  (void)registered;
  static SceneFiles files{std::filesystem::path(MH_FUZZ_GAME_CONTENT)};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  World world;
  std::string error;
  bool loaded;
  {
    World::Build batch(world);
    loaded = files.buildSceneText(world, text, "(fuzz input)", error);
    if (!loaded) batch.discard();
  }
  if (!loaded) {
    if (error.empty()) return "a failed load gave no reason";
    if (!world.objects().empty()) return "a failed load left objects behind";
    return {};
  }
  for (int frame = 0; frame < 5; ++frame) world.step(1.0f / 60);
  return {};
}

}  // namespace mh::fuzz
