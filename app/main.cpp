// maneholt: the game, its headless runner and its developer tools.
#include <iostream>

#include "app/headless.h"
#include "app/options.h"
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
    std::cout << app::versionText();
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

  // A replay always plays headless: it reproduces a run, it is not played.
  if (options->headless || !options->replay.empty()) return app::runHeadless(*options);
  return app::runWindowed(*options);
}
