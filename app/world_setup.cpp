#include "app/world_setup.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_files.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/scene_files.h"

namespace mh::app {

namespace {

// One store per process, opened by the first world: every later world (a scripted run may make
// several) shares it, so they never hold two caches of one file.
std::shared_ptr<PrefsStore> processPrefs(const Options& options) {
  static const std::shared_ptr<PrefsStore> store = [&]() -> std::shared_ptr<PrefsStore> {
    const auto path = resolvePrefsPath(options.prefs);
    if (path.empty()) {
      Log::line("No home directory to keep preferences in; give --prefs PATH. Keeping them in memory for this run");
      return PrefsStore::inMemory();
    }
    std::string error;
    auto opened = PrefsStore::open(path, &error);
    if (!opened) Log::line(error);
    return opened;
  }();
  return store;
}

// The SDL driver and, where SDL can tell, the default output device the back end opened.
std::string audioDeviceName() {
  std::string name = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown driver";
#if SDL_VERSION_ATLEAST(2, 24, 0)
  char* device = nullptr;
  SDL_AudioSpec spec{};
  if (SDL_GetDefaultAudioInfo(&device, &spec, 0) == 0 && device) {
    name += ", " + std::string(device) + ", " + std::to_string(spec.freq) + " Hz";
    SDL_free(device);
  }
#endif
  return name;
}

}  // namespace

bool setUpWorld(World& world, const Options& options) {
  world.random().reseed(options.seed);
  world.system<Platform>().setDeveloperOptions(options.dev);
  const std::filesystem::path content = options.content.empty() ? builtInContentDir() : std::filesystem::path(options.content);
  if (!std::filesystem::is_directory(content)) {
    Log::line("No content directory at " + content.string());
    return false;
  }
  useContentDirectory(world, content);
  auto prefs = processPrefs(options);
  if (!prefs) return false;
  world.system<Prefs>().use(std::move(prefs));
  // --level N plays level N of the map: each map keeps its level under "<map>Level".
  if (options.level >= 0) world.system<Prefs>().setInt((options.scene.empty() ? "Jungle" : options.scene) + "Level", options.level);

  // Built-in sounds with the content's WAV files over them; scene files may name any of them.
  Audio& audio = world.system<Audio>();
  audio.loadSounds(content / "sounds");
  for (const std::string& name : audio.clips().names()) AssetCatalog::global().add(AssetKind::Sound, name);
  if (!options.headless) {  // headless runs keep the recording back end: no sound device needed
    std::string error;
    if (auto device = SdlAudioBackend::open(error)) {
      audio.setBackend(std::move(device));
      Log::line("Audio: " + audioDeviceName());
    } else {
      Log::line("Audio: none; playing without sound: " + error);
    }
  } else {
    Log::line("Audio: none (headless)");
  }
  return true;
}

}  // namespace mh::app
