#include "app/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace mh::app {
namespace {

struct FatalSignal {
  int number;
  const char* name;
};
constexpr FatalSignal kSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}};

// Everything the handler needs is made before any crash: in the handler only write(), open(),
// close(), backtrace() (loaded beforehand) and backtrace_symbols_fd() run, on their own stack.
char gReportPath[4096];
char gHeader[512];
std::vector<char> gAltStack;

void put(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t wrote = ::write(fd, text, left);
    if (wrote <= 0) return;
    text += wrote, left -= size_t(wrote);
  }
}

void onFatalSignal(int number) {
  const char* name = "signal";
  for (const FatalSignal& s : kSignals)
    if (s.number == number) name = s.name;
  const int fd = ::open(gReportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    put(fd, gHeader);
    put(fd, "Signal: ");
    put(fd, name);
    put(fd, "\nBacktrace:\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
    ::close(fd);
  }
  put(STDERR_FILENO, "maneholt: crashed with ");
  put(STDERR_FILENO, name);
  if (fd >= 0) {
    put(STDERR_FILENO, "; the report is in ");
    put(STDERR_FILENO, gReportPath);
  }
  put(STDERR_FILENO, "\n");
  // SA_RESETHAND put the default action back: the signal ends the process (and dumps core where
  // the system keeps cores) as it would have without this handler.
  std::raise(number);
}

}  // namespace

void installCrashHandler(const std::filesystem::path& dir, const std::string& version) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string path = (dir / ("crash-" + std::string(stamp) + "-" + std::to_string(::getpid()) + ".txt")).string();
  if (dir.empty() || path.size() >= sizeof gReportPath) return;
  std::strcpy(gReportPath, path.c_str());
  std::snprintf(gHeader, sizeof gHeader, "maneholt %s crashed (pid %d, started %s)\n", version.c_str(), int(::getpid()),
                stamp);

  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder now: its first call may allocate
  // A stack of its own, so a stack overflow's SIGSEGV still gets a report.
  gAltStack.resize(size_t(64) * 1024);
  stack_t stack{};
  stack.ss_sp = gAltStack.data();
  stack.ss_size = gAltStack.size();
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const FatalSignal& s : kSignals) sigaction(s.number, &action, nullptr);
}

void raiseCrashTestSignal() {
  const char* wanted = std::getenv("MANEHOLT_CRASH_TEST");
  if (!wanted) return;
  for (const FatalSignal& s : kSignals)
    if (std::strcmp(wanted, s.name) == 0) std::raise(s.number);
}

}  // namespace mh::app
