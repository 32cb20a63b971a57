#pragma once
// Opening links with the device: web pages (http, https) and mail (mailto). Anything else
// (javascript:, file:, data:, custom schemes) is refused, as is any link holding control
// characters, with a log line; a refused link never reaches the desktop. The desktop handler
// starts the opener program directly with the link as one argument: no shell ever sees it.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

// Why `url` may not be opened, or an empty string when it may.
std::string linkRefusal(std::string_view url);

class LinkHandler {
 public:
  virtual ~LinkHandler() = default;
  // Hands the link to the device. Returns false (after logging why) when it is refused or the
  // device cannot take it.
  bool open(std::string_view url);
  // Housekeeping between frames (the desktop handler collects openers that have finished).
  virtual void poll() {}

 protected:
  virtual bool launch(const std::string& url) = 0;
};

class DesktopLinkHandler : public LinkHandler {
 public:
  explicit DesktopLinkHandler(std::string opener = "xdg-open");
  ~DesktopLinkHandler() override;

  // The argument vector the opener is started with.
  static std::vector<std::string> commandLine(const std::string& opener, const std::string& url);
  void poll() override;
  // Blocks until every opener started so far has exited (shutdown, tests).
  void waitForOpeners();

 protected:
  bool launch(const std::string& url) override;

 private:
  void reap(bool block);
  std::string opener_;
  std::vector<pid_t> running_;
};

// Opens nothing; remembers the links it was given (tests, headless runs).
class RecordingLinkHandler : public LinkHandler {
 public:
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool launch(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string> opened_;
};

}  // namespace mh
