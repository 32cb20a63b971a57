#include "app/world_setup.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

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

}  // namespace

void fatal(const Options& options, const std::string& text) {
  Log::line(text);
  if (options.quiet) std::cerr << "maneholt: " << text << "\n";
}

bool setUpWorld(World& world, const Options& options) {
  world.random().reseed(options.seed);
  world.system<Platform>().setDeveloperOptions(options.dev);
  const std::filesystem::path content = options.content.empty() ? MH_CONTENT_DIR : options.content;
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
  auto prefs = processPrefs(options);
  if (!prefs) return false;
  world.system<Prefs>().use(std::move(prefs));
  // --level N plays level N of the map: each map keeps its level under "<map>Level".
  if (options.level >= 0)
    world.system<Prefs>().setInt((options.scene.empty() ? "Jungle" : options.scene) + "Level", options.level);

  // Built-in sounds with the content's WAV files over them; scene files may name any of them.
  Audio& audio = world.system<Audio>();
  audio.loadSounds(content / "sounds");
  for (const std::string& name : audio.clips().names()) AssetCatalog::global().add(AssetKind::Sound, name);
  if (!options.headless) {  // headless runs keep the recording back end: no sound device needed
    std::string error;
    if (auto device = SdlAudioBackend::open(error))
      audio.setBackend(std::move(device));
    else
      Log::line("Playing without sound: " + error);
  }
  return true;
}

}  // namespace mh::app
