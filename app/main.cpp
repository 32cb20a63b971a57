// maneholt: the game, its headless runner and its developer tools.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/crash_handler.h"
#include "app/headless.h"
#include "app/log_file.h"
#include "app/options.h"
#include "app/version.h"
#include "app/window_app.h"
#include "app/world_setup.h"
#include "engine/core/log.h"
#include "game/register.h"
#include "tools/tool.h"

int main(int argc, char** argv) {
  using namespace mh;
  std::string error;
  auto options = app::parseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "maneholt: " << error << "\nTry 'maneholt --help'.\n";
    return 2;
  }
  if (options->help) {
    std::cout << app::usage();
    return 0;
  }
  if (options->version) {
    std::cout << "maneholt " << app::versionString() << "\n";
    return 0;
  }
  if (options->quiet) Log::toStderr(false);
  if (!options->log.empty() && !Log::toFile(options->log)) {
    std::cerr << "maneholt: cannot open log file " << options->log << "\n";
    return 2;
  }
  game::registerAllTypes();
  if (!options->command.empty())
    return tools::run(options->command, {options->commandArgs, options->prefs, options->content});

  // A game run keeps a log file (unless --log names another) and leaves a report when it crashes,
  // both in the user's state folder.
  const std::string version = app::versionString();
  const auto stateDir = app::stateDirectory();
  if (!stateDir.empty() && options->log.empty()) app::startLogFile(stateDir);
  Log::line("Maneholt " + version);
  if (!stateDir.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(stateDir, ignored);
    app::installCrashHandler(stateDir, version);
  }
  app::raiseCrashTestSignal();

  // A replay always plays headless: it reproduces a run, it is not played.
  if (options->headless || !options->replay.empty()) {
    Log::line("Renderer: none (headless)");
    return app::runHeadless(*options);
  }
  return app::runWindowed(*options);
}
