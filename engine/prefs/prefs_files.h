#pragma once
// Where the store's file lives, and setting aside a file that is not a store.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mh {

// An environment variable's value, or nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> systemEnv(const char* name);

// The store file to use: `commandLine` (--prefs) when given, else $MANEHOLT_PREFS, else
// $XDG_DATA_HOME/maneholt/prefs.db, else ~/.local/share/maneholt/prefs.db. Empty when none of them
// is set and the user has no home directory. Empty variables count as unset; a relative
// XDG_DATA_HOME is ignored, as the base-directory convention asks.
std::filesystem::path resolvePrefsPath(std::string_view commandLine, const EnvLookup& env = systemEnv);

// Renames `file` (with its -wal and -shm companions) to "<name>.corrupt-<UTC time>", adding "-2",
// "-3", ... when that name is taken, so no earlier file is ever overwritten. Returns the new path,
// or nothing (with `error` set) when the file could not be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

}  // namespace mh
