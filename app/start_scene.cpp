/*
 * Picks the scene a run opens: --scene as given, without looking for its file, else the first
 * candidate found in the content folder.
 */
#include "app/start_scene.h"

#include <filesystem>

#include "engine/scenefile/scene_files.h"

namespace mh::app {

std::string startScene(const Options& options, const std::string& fallback) {
  if (!options.scene.empty()) return options.scene;
  const std::filesystem::path content =
      options.content.empty() ? builtInContentDir() : std::filesystem::path(options.content);
  // With --level 3 both candidates are "Jungle", so a missing map leads to the fallback and not to
  // the menu.
  for (const char* scene : {options.level >= 0 ? "Jungle" : "MainMenu", "Jungle"})
    if (std::filesystem::exists(content / "scenes" / (std::string(scene) + ".json"))) return scene;
  return fallback;
}

}  // namespace mh::app
