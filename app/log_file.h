#pragma once
// The log file every game run keeps beside the terminal: $XDG_STATE_HOME/maneholt/maneholt.log
// (~/.local/state/maneholt/ without XDG_STATE_HOME), the previous runs' logs kept as
// maneholt.log.1 (the last) to maneholt.log.4.
#include <filesystem>

namespace mh::app {

constexpr int kKeptLogs = 4;  // earlier runs' logs kept besides the current one

// The folder the log and crash reports go to; empty when there is no home to put it in.
std::filesystem::path stateDirectory();

// Shifts the earlier logs by one (dropping the oldest), starts a new log file in `dir` and sends
// the log there too. False, with the reason logged, when the folder or file cannot be made.
bool startLogFile(const std::filesystem::path& dir);

}  // namespace mh::app
