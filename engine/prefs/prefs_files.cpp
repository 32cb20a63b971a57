/*
 * Chooses the path of the store file and gets an unusable file out of its way. resolvePrefsPath
 * reads its variables through the lookup it is given and returns a path without checking that
 * anything exists there. moveAside builds a name from the current UTC time and tries numbered
 * variants until renameNoReplace accepts one. The journal companions follow only once the main
 * file has moved.
 */
#include "engine/prefs/prefs_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace mh {
namespace {

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// HOME wins, and the user database is asked only when the lookup gives nothing. The lookup from
// resolvePrefsPath drops empty values, so an empty HOME also ends up at the database.
std::optional<std::string> homeDirectory(const EnvLookup& env) {
  if (auto home = env("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return std::string(found->pw_dir);
  return std::nullopt;
}

// rename() that fails instead of replacing an existing file.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only the errors for an unsupported flag or call go on to the hard link. Others, EEXIST among
  // them, return to moveAside.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot refuse to replace: a hard link can, and the original name then goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::optional<std::string> systemEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::filesystem::path resolvePrefsPath(std::string_view commandLine, const EnvLookup& env) {
  auto set = [&](const char* name) -> std::optional<std::string> {
    auto value = env(name);
    return value && !value->empty() ? value : std::nullopt;
  };
  if (!commandLine.empty()) return std::filesystem::path(commandLine);
  if (auto path = set("MANEHOLT_PREFS")) return *path;
  if (auto data = set("XDG_DATA_HOME"); data && std::filesystem::path(*data).is_absolute())
    return std::filesystem::path(*data) / "maneholt" / "prefs.db";
  auto home = homeDirectory([&](const char* name) { return set(name); });
  if (!home) return {};
  return std::filesystem::path(*home) / ".local" / "share" / "maneholt" / "prefs.db";
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.string() + ".corrupt-" + utcStamp();
  for (int n = 1;; ++n) {
    std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
    const int err = renameNoReplace(file, aside);
    // The rename itself claims the name, with no separate check before it, so a name taken in the
    // meantime just leads to the next one: base, base-2, base-3.
    if (err == EEXIST) continue;
    if (err != 0) {
      error = std::strerror(err);
      return std::nullopt;
    }
    // A journal left beside the new, empty file would be replayed into it.
    for (const char* companion : {"-wal", "-shm"}) {
      const std::filesystem::path from = file.string() + companion;
      if (std::filesystem::exists(from)) renameNoReplace(from, aside.string() + companion);
    }
    return aside;
  }
}

}  // namespace mh
