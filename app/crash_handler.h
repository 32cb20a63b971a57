#pragma once
// On a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL) writes a short report (the version,
// the signal and a backtrace) to crash-<time>-<pid>.txt in the given folder, says on stderr where
// it is, and lets the signal end the process as it would have.
#include <filesystem>
#include <string>

namespace mh::app {

void installCrashHandler(const std::filesystem::path& dir, const std::string& version);

// For tests of the handler: MANEHOLT_CRASH_TEST=SIGSEGV (or another of the five) raises that
// signal once the handler is in place. Does nothing when the variable is unset.
void raiseCrashTestSignal();

}  // namespace mh::app
