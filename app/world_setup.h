#pragma once
// Makes a world ready for the game: scenes and templates read from the content directory, the
// preferences store opened, sounds loaded, and the game's seed applied. Component types are
// registered once per process with game::registerAllTypes().
#include <filesystem>
#include <string>

#include "app/options.h"
#include "engine/core/world.h"

namespace mh::app {

// The content directory of the run: --content, else the one installed with the game.
std::filesystem::path contentOf(const Options& options);

// Returns false (after saying why, see fatal) when the world cannot be made ready.
bool setUpWorld(World& world, const Options& options);

// Logs an error that stops the run and makes sure it reaches stderr: --quiet silences the log's
// copy there, never the reason the game gave up.
void fatal(const Options& options, const std::string& text);

// Loads the scene a run starts in. An unknown name is refused with the list of the scenes there are;
// a scene that does not load says why. Either is printed once, on stderr.
bool loadStartScene(World& world, const Options& options, const std::string& scene);

}  // namespace mh::app
