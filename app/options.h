#pragma once
// Command-line options of the maneholt binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mh::app {

struct Options {
  bool help = false;
  bool version = false;  // --version
  bool headless = false;
  std::string scene;        // --scene NAME
  int level = -1;           // --level N (written under the map's level-index key first)
  int64_t frames = -1;      // --frames N; headless runs need it unless a script drives them
  float dt = 1.0f / 60.0f;  // --dt S, the fixed frame time of headless runs
  uint64_t seed = 1;        // --seed K
  std::string prefs;        // --prefs PATH
  std::string content;      // --content DIR
  std::string log;          // --log PATH
  std::string script;       // --script FILE
  std::string record;       // --record FILE
  std::string replay;       // --replay FILE
  std::string screenshot;   // --screenshot PATH
  int windowWidth = 1280;   // --window WxH
  int windowHeight = 720;
  bool windowGiven = false;  // --window was given: it wins over the size the player left
  int64_t benchFrames = 0;   // --bench-frames N: time N windowed frames and print the median
  bool quiet = false;        // --quiet: no log lines on stderr
  bool dev = false;          // --dev: developer options on (debug panels)
  // A tool command ("prefs", "validate") and its own arguments, when the first argument names one.
  std::string command;
  std::vector<std::string> commandArgs;
};

// Parses argv. On failure returns nothing and sets `error` to a message for the user.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();

}  // namespace mh::app
