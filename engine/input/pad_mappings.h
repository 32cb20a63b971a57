#pragma once
// Gamepad mappings beyond the ones SDL knows by itself, in the text format of SDL's controller
// database: one "GUID,name,a:b0,b:b1,...,platform:Linux," line per pad, '#' starting a comment.
// SDL reads SDL_GAMECONTROLLERCONFIG (and SDL_GAMECONTROLLERCONFIG_FILE) on its own; the game adds
// the content folder's file and then the player's, so the player's lines win. Nothing is fetched.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mh {

struct PadMappingsRead {
  bool opened = false;
  int added = 0;           // new pads and pads whose mapping a line replaced
  int malformed = 0;       // lines SDL refused
  int firstMalformed = 0;  // the line number of the first of them
};

// Adds every mapping line of `file` meant for this platform (lines naming another platform are
// skipped). Needs SDL's game controller subsystem. A file with malformed lines gets one log line
// naming it; the good lines are kept.
PadMappingsRead addPadMappings(const std::filesystem::path& file);

// The mapping files the game reads, in order: `content`/gamecontrollerdb.txt, then
// $XDG_CONFIG_HOME/maneholt/gamecontrollerdb.txt (~/.config/maneholt/ when XDG_CONFIG_HOME is
// unset, empty or relative).
using PadEnvLookup = std::function<std::optional<std::string>(const char* name)>;
std::vector<std::filesystem::path> padMappingFiles(const std::filesystem::path& content, const PadEnvLookup& env);
std::vector<std::filesystem::path> padMappingFiles(const std::filesystem::path& content);

// Reads those of the files that exist and logs how many mappings they added. Returns that count.
int loadPadMappings(const std::filesystem::path& content);

}  // namespace mh
