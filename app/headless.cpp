/*
 * Runs the program without a window in one of three ways and turns the outcome into an exit code.
 * runHeadless looks for a replay first, then a script, then a plain count of frames, and refuses
 * with 2 the combinations of options that fit none of them. Each way makes its own World and goes
 * on only if setUpWorld succeeds, otherwise the code is 1.
 */
#include "app/headless.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/start_scene.h"
#include "app/world_setup.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tools/script/replay_file.h"
#include "tools/script/runner.h"

namespace mh::app {
namespace {

int runScript(const Options& options) {
  World world;
  if (!setUpWorld(world, options)) return 1;
  script::ScriptRun run;
  run.script = options.script;
  run.record = options.record;
  run.dt = options.dt;
  run.seed = options.seed;
  // Made absolute so that the path still names the same folder from another working directory;
  // without --content it stays empty.
  if (!options.content.empty()) run.content = std::filesystem::absolute(options.content).string();
  return script::runScript(world, run, std::cout, std::cerr);
}

int runReplay(const Options& options) {
  std::string error;
  auto replay = script::readReplay(options.replay, error);
  if (!replay) {
    std::cerr << "maneholt: " << error << "\n";
    return 2;
  }
  // The recorded set-up, not this command line's: the seed, the frame time and the content.
  Options replayOptions = options;
  replayOptions.headless = true;
  replayOptions.seed = replay->header.seed;
  replayOptions.dt = replay->header.dt;
  // A --content on the command line wins over the recorded folder; the seed and frame time have no
  // such override.
  if (options.content.empty()) replayOptions.content = replay->header.content;
  // The world set-up opens a store file; give it a throwaway one, since the replay plays on a copy
  // of the recorded store in memory and must never touch the player's own.
  const auto scratch = std::filesystem::temp_directory_path() / ("maneholt-replay-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps replays running at the same time out of each other's
  // store.
  replayOptions.prefs = (scratch / "prefs.db").string();
  // Stays 1 if the set-up fails; otherwise playReplay's result replaces it.
  int code = 1;
  {
    // The inner block destroys the world before remove_all runs, so the scratch folder is not
    // deleted under a living world.
    World world;
    if (setUpWorld(world, replayOptions))
      code = script::playReplay(world, *replay, options.replay, std::cout, std::cerr);
  }
  // With an error code remove_all reports a failed clean-up here instead of throwing, and the
  // replay's exit code stands.
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return code;
}

}  // namespace

int runHeadless(const Options& options) {
  if (!options.replay.empty()) {
    if (!options.script.empty() || !options.record.empty()) {
      std::cerr << "maneholt: --replay plays a recording; it takes no --script or --record\n";
      return 2;
    }
    return runReplay(options);
  }
  if (!options.script.empty()) return runScript(options);
  if (!options.record.empty()) {
    std::cerr << "maneholt: --record records a scripted run; give --script FILE\n";
    return 2;
  }
  // The count is -1 until --frames sets it, so negative means not given. --frames 0 passes: the
  // scene loads and no step is made.
  if (options.frames < 0) {
    std::cerr << "maneholt: --headless needs --frames N (and --scene NAME, else the game's first scene), "
                 "--script FILE or --replay FILE\n";
    return 2;
  }
  World world;
  if (!setUpWorld(world, options)) return 1;
  // The empty fallback is what lets the next test tell that no scene was found.
  const std::string scene = startScene(options, "");
  if (scene.empty()) {
    std::cerr << "maneholt: the content has no main menu or map; give --scene NAME\n";
    return 2;
  }
  if (!loadStartScene(world, options, scene)) return 1;
  int64_t stepped = 0;
  // The quit request is read before each step, so a game that asks to quit ends the run early,
  // still with exit code 0.
  while (stepped < options.frames && !world.system<Platform>().quitRequested()) {
    world.step(options.dt);
    ++stepped;
    // Checked after counting, so the number in the message includes the frame that failed.
    if (!world.fallbackFailure().empty()) {
      fatal(options, "Stopped after " + std::to_string(stepped) + " frames: " + world.fallbackFailure());
      return 1;
    }
  }
  Log::line("Stepped " + std::to_string(stepped) + (stepped == 1 ? " frame" : " frames") + " of scene \"" +
            world.sceneName() + "\"");
  return 0;
}

}  // namespace mh::app
