#pragma once
// The engine's log: plain text lines, no levels. Lines go to stderr, to an optional file and to every
// attached sink (tests attach a LogCapture). Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class Log {
 public:
  static void line(std::string_view text);

  // Also append every line to this file (empty path: stop). Returns false when it cannot be opened.
  static bool toFile(const std::string& path);
  // Stop or restart copying lines to stderr (the headless runner's --quiet).
  static void toStderr(bool on);

  using Sink = std::function<void(std::string_view)>;
  static int addSink(Sink sink);
  static void removeSink(int id);
};

// Collects every line logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool contains(std::string_view substring) const;
  int count(std::string_view substring) const;
  void clear();

 private:
  struct State;
  State* state_;
  int sink_;
};

}  // namespace mh
