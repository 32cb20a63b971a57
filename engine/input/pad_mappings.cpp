/*
 * Feeds SDL extra controller mappings from text files. loadPadMappings takes the candidate paths
 * from padMappingFiles, passes each to addPadMappings in that order and sums the counts for the
 * log. The order matters because SDL replaces a pad's mapping when a later line has the same GUID,
 * which is how the last file gets its way.
 */
#include "engine/input/pad_mappings.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

namespace mh {

namespace {

// The whole of SDL's own database is a few hundred kilobytes; a file far beyond that is not one.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

bool forThisPlatform(const std::string& line) {
  const std::string field = "platform:";
  const size_t at = line.find(field);
  if (at == std::string::npos) return true;  // a player's own line may leave the platform out
  const size_t start = at + field.size();
  const size_t end = line.find(',', start);
  // The value runs to the next comma or, without one, to the end of the line, and must equal SDL's
  // platform name exactly, case included: "platform:Linux," passes where SDL_GetPlatform() gives
  // "Linux".
  return line.compare(start, end == std::string::npos ? std::string::npos : end - start, SDL_GetPlatform()) == 0;
}

}  // namespace

PadMappingsRead addPadMappings(const std::filesystem::path& file) {
  PadMappingsRead read;
  std::error_code ec;
  // A file that does not exist sets ec, so it gets past this check and fails quietly at the open
  // below. An oversized one returns with opened still false, so loadPadMappings lists it among the
  // missing.
  if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes) {
    Log::line("Input: " + file.string() + " is larger than " + std::to_string(kMaxFileBytes >> 20) +
              " MiB; it is not a controller mapping file, skipped");
    return read;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return read;
  read.opened = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A CRLF file leaves a carriage return here; kept, it would stop a line ending in
    // "platform:Linux" without a comma from matching the platform.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    if (!forThisPlatform(line)) continue;
    // SDL returns 1 for a new mapping, 0 for a replaced one and -1 for a refusal, so 0 counts as
    // added too.
    if (SDL_GameControllerAddMapping(line.c_str() + first) >= 0) {
      ++read.added;
    } else if (read.malformed++ == 0) {
      read.firstMalformed = number;
    }
  }
  if (read.malformed > 0)
    Log::line("Input: " + file.string() + ": skipped " + std::to_string(read.malformed) + " malformed mapping line" +
              (read.malformed == 1 ? "" : "s") + " (the first at line " + std::to_string(read.firstMalformed) +
              "); the others are used");
  return read;
}

std::vector<std::filesystem::path> padMappingFiles(const std::filesystem::path& content, const PadEnvLookup& env) {
  const std::filesystem::path name = "gamecontrollerdb.txt";
  std::vector<std::filesystem::path> files;
  if (!content.empty()) files.push_back(content / name);
  auto config = env("XDG_CONFIG_HOME");
  if (config && !config->empty() && std::filesystem::path(*config).is_absolute()) {
    files.push_back(std::filesystem::path(*config) / "maneholt" / name);
  } else if (auto home = env("HOME"); home && !home->empty()) {
    files.push_back(std::filesystem::path(*home) / ".config" / "maneholt" / name);
  }
  return files;
}

std::vector<std::filesystem::path> padMappingFiles(const std::filesystem::path& content) {
  return padMappingFiles(content, [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  });
}

int loadPadMappings(const std::filesystem::path& content) {
  int added = 0;
  std::string read, missing;
  for (const std::filesystem::path& file : padMappingFiles(content)) {
    const PadMappingsRead r = addPadMappings(file);
    std::string& list = r.opened ? read : missing;
    list += (list.empty() ? "" : ", ") + file.string();
    added += r.added;
  }
  if (read.empty())
    Log::line("Input: SDL's own controller mappings only (no " + missing + ")");
  else
    Log::line("Input: " + std::to_string(added) + " controller mapping" + (added == 1 ? "" : "s") + " added from " +
              read);
  return added;
}

}  // namespace mh
