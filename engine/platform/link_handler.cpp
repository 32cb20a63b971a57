/*
 * Vets a link, then starts the opener program as a child process without waiting for it. open asks
 * linkRefusal first and calls the virtual launch only when no reason comes back. launch keeps each
 * child's pid in running_, and reap later collects the exit statuses: from poll, before each new
 * launch, on destruction, or blocking from waitForOpeners.
 */
#include "engine/platform/link_handler.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace mh {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for negative char values.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The link as it may appear in a log line: control characters shown as \xNN.
std::string printable(std::string_view url) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Only the first 200 bytes are shown, so a huge link cannot flood the log; "..." marks the cut.
  for (unsigned char c : url.substr(0, 200)) {
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  if (url.size() > 200) out += "...";
  return out;
}

}  // namespace

std::string linkRefusal(std::string_view url) {
  if (url.empty()) return "the link is empty";
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return "the link holds control characters";
  // A scheme is a letter followed by letters, digits, "+", "-" or ".", then ":".
  size_t colon = 0;
  while (colon < url.size() && (std::isalnum(static_cast<unsigned char>(url[colon])) || url[colon] == '+' ||
                                url[colon] == '-' || url[colon] == '.'))
    ++colon;
  // The scan stopped at the first character a scheme cannot hold, which must be the colon:
  // "example.com/a" stops at "/" and is refused.
  if (colon == 0 || colon == url.size() || url[colon] != ':' || !std::isalpha(static_cast<unsigned char>(url[0])))
    return "the link has no scheme";
  const std::string scheme = lower(url.substr(0, colon));
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "mailto") return {};
  if (scheme == "http" || scheme == "https") {
    if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
      return "the web link has no host";
    return {};
  }
  return "links of the scheme \"" + scheme + "\" are not opened";
}

bool LinkHandler::open(std::string_view url) {
  const std::string why = linkRefusal(url);
  if (!why.empty()) {
    Log::line("Link refused, " + why + ": " + printable(url));
    return false;
  }
  return launch(std::string(url));
}

DesktopLinkHandler::DesktopLinkHandler(std::string opener) : opener_(std::move(opener)) {}

// Collects openers that have finished but does not wait for those still running.
DesktopLinkHandler::~DesktopLinkHandler() { reap(false); }

std::vector<std::string> DesktopLinkHandler::commandLine(const std::string& opener, const std::string& url) {
  return {opener, url};
}

bool DesktopLinkHandler::launch(const std::string& url) {
  reap(false);
  std::vector<std::string> args = commandLine(opener_, url);
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay alive and unchanged until the spawn
  // call returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // The browser has no business with the game's open files (the preferences store among them).
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own process group: stopping the game from a terminal leaves the browser alone.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group named after the child's own pid.
  posix_spawnattr_setpgroup(&attr, 0);

  pid_t pid = 0;
  // posix_spawnp looks the opener up in PATH and returns the error number itself, hence
  // strerror(rc) and not errno.
  const int rc = posix_spawnp(&pid, opener_.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Log::line("Link not opened, cannot start " + opener_ + ": " + std::strerror(rc));
    return false;
  }
  // Success means only that the opener started; if it fails later, reap logs it.
  running_.push_back(pid);
  return true;
}

void DesktopLinkHandler::reap(bool block) {
  std::erase_if(running_, [&](pid_t pid) {
    int status = 0;
    // With WNOHANG, 0 means the child has not exited, so its pid stays in the list for the next
    // round.
    const pid_t r = waitpid(pid, &status, block ? 0 : WNOHANG);
    if (r == 0) return false;  // still running
    if (r == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      Log::line(opener_ + " could not open a link (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
    return true;  // finished, or not ours to wait for any more
  });
}

void DesktopLinkHandler::poll() { reap(false); }

void DesktopLinkHandler::waitForOpeners() { reap(true); }

}  // namespace mh
