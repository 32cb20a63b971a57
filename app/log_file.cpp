#include "app/log_file.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace mh::app {
namespace fs = std::filesystem;

fs::path stateDirectory() {
  // The XDG rule: a relative XDG_STATE_HOME is to be ignored.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state && fs::path(state).is_absolute())
    return fs::path(state) / "maneholt";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "state" / "maneholt";
  return {};
}

bool startLogFile(const fs::path& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    Log::line("Cannot make the log folder " + dir.string() + ": " + error.message());
    return false;
  }
  const fs::path log = dir / "maneholt.log";
  auto numbered = [&](int n) { return fs::path(log.string() + "." + std::to_string(n)); };
  fs::remove(numbered(kKeptLogs), error);
  for (int n = kKeptLogs - 1; n >= 1; --n)
    if (fs::exists(numbered(n), error)) fs::rename(numbered(n), numbered(n + 1), error);
  if (fs::exists(log, error)) fs::rename(log, numbered(1), error);
  fs::remove(log, error);  // a rename that failed must not leave the last run's lines at the top
  if (!Log::toFile(log.string())) {
    Log::line("Cannot write the log file " + log.string());
    return false;
  }
  return true;
}

}  // namespace mh::app
