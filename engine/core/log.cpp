/*
 * Sends each line to stderr, a file and the registered sinks, all under one mutex, so lines from
 * different threads do not interleave. LogCapture is one such sink, storing lines in a separately
 * locked state that its queries read.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace mh {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::line(std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.toStderr) std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "%.*s\n", int(text.size()), text.data());
    std::fflush(s.file);
  }
  // Sinks run with the mutex held, so a sink that calls back into Log would deadlock.
  for (auto& [id, sink] : s.sinks) sink(text);
}

bool Log::toFile(const std::string& path) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so a failed open leaves no file logging.
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  return path.empty() || s.file;
}

void Log::toStderr(bool on) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

int Log::addSink(Sink sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextSink++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

LogCapture::LogCapture() : state_(new State) {
  State* st = state_;
  // Captures the state pointer, which stays valid until the destructor deletes it.
  sink_ = Log::addSink([st](std::string_view text) {
    std::lock_guard lock(st->mutex);
    st->lines.emplace_back(text);
  });
}

LogCapture::~LogCapture() {
  // Must come before the delete: it waits for a line in progress, and afterwards no call can reach
  // the state.
  Log::removeSink(sink_);
  delete state_;
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

// Takes no lock here because count locks the same non-recursive mutex.
bool LogCapture::contains(std::string_view substring) const { return count(substring) > 0; }

int LogCapture::count(std::string_view substring) const {
  std::lock_guard lock(state_->mutex);
  int n = 0;
  for (const auto& l : state_->lines)
    if (l.find(substring) != std::string::npos) ++n;
  return n;
}

void LogCapture::clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace mh
