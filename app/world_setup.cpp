#include "app/world_setup.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/audio/audio.h"
#include "engine/audio/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/net/net.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_files.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/scene_files.h"
#include "game/art/creature_lineup_scene.h"
#include "game/art/render_demo_scene.h"
#include "game/frontend/scene_notice.h"
#include "game/frontend/stored_settings.h"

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
    if (!opened) fatal(options, error);
    return opened;
  }();
  return store;
}

// The scenes a run can start in: those made in code and the content's scene files.
std::vector<std::string> sceneNames(World& world, const std::filesystem::path& content) {
  std::vector<std::string> names = world.scenes().names();
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(content / "scenes", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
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

std::filesystem::path contentOf(const Options& options) {
  return options.content.empty() ? builtInContentDir() : std::filesystem::path(options.content);
}

const char* const kFallbackScene = "MainMenu";

void fatal(const Options& options, const std::string& text) {
  Log::line(text);
  if (options.quiet) std::cerr << "maneholt: " << text << "\n";
}

bool loadStartScene(World& world, const Options& options, const std::string& scene) {
  const std::vector<std::string> names = sceneNames(world, contentOf(options));
  if (std::find(names.begin(), names.end(), scene) == names.end()) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    std::cerr << "maneholt: no scene \"" << scene << "\"; the scenes are " << list << "\n";
    return false;
  }
  std::string error;
  if (world.loadSceneNow(scene, &error)) return true;
  std::cerr << "maneholt: cannot load scene \"" << scene << "\": " << error << "\n";
  return false;
}

bool setUpWorld(World& world, const Options& options) {
  world.random().reseed(options.seed);
  world.system<Platform>().setDeveloperOptions(options.dev);
  const std::filesystem::path content = contentOf(options);
  if (!std::filesystem::is_directory(content)) {
    fatal(options, "No content directory at " + content.string());
    return false;
  }
  useContentDirectory(world, content);
  world.system<Net>().setContentRoot(content);  // the bundled house-ad list and its pictures
  // Scripted and headless runs see the ad network answer at the same frames every time.
  if (options.headless) {
    world.system<Net>().setLockstep(true);
    world.system<AdNetwork>().setLockstep(true);
  }
  // The built-in demo of the renderer, in the window and headless alike.
  addRenderDemoScene(world);
  addCreatureLineupScenes(world);
  // A screen that cannot be opened at run time (a damaged or missing scene file behind a button)
  // brings the player back to the main menu with a word on the screen, never to an empty world.
  world.setSceneFallback(kFallbackScene, [](World& w, const std::string&) {
    game::SceneNotice::show(w, "That screen could not be opened. Back to the main menu.");
  });
  auto prefs = processPrefs(options);
  if (!prefs) return false;
  world.system<Prefs>().use(std::move(prefs));
  game::applyStoredSettings(world);  // the player's bindings, look and master volume
  // --level N plays level N of the map: each map keeps its level under "<map>Level".
  if (options.level >= 0)
    world.system<Prefs>().setInt((options.scene.empty() ? "Jungle" : options.scene) + "Level", options.level);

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
