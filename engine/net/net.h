#pragma once
// The world's HTTP client: `world.system<Net>()`. Requests run on the client's own worker threads;
// a finished request is handed back on the main thread, at the start of the frame after it ended
// (its callback runs there and its job reads as done from then on), so game code never sees a
// half-written result. Timed sequences wait for a job with `co_await arrival(*job)`.
//
// Reachability is the device's (see reachability.h) unless a test or script forces it.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/world_system.h"
#include "engine/net/http_request.h"

namespace mh {

class World;

class HttpJob {
 public:
  bool done() const { return done_; }
  const HttpResult& result() const { return result_; }
  const HttpRequest& request() const { return request_; }

 private:
  friend class Net;
  HttpRequest request_;
  HttpResult result_;
  std::function<void(const HttpResult&)> onDone_;
  bool done_ = false;
};

// Waits in a timed sequence until the job has been handed back. Keep the job's shared pointer in
// the sequence: the wait holds only a reference, because the temporaries of a co_await expression
// must own nothing (GCC 12 destroys them twice, which frees a captured shared pointer early).
inline SequenceAwaiter arrival(const HttpJob& job) {
  return until([&job] { return job.done(); });
}

class Net : public WorldSystem {
 public:
  static constexpr int kWorkers = 2;

  explicit Net(World&);
  ~Net() override;  // cancels what is in flight and waits for the workers

  using Callback = std::function<void(const HttpResult&)>;
  std::shared_ptr<HttpJob> get(HttpRequest request, Callback onDone = {});

  // Where file addresses are read from (the game's content directory).
  void setContentRoot(std::filesystem::path root);

  // Caps every later request's timeouts (tests and scripts keep faults short).
  void capTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

  bool reachable() const;
  void forceReachability(std::optional<bool> reachable) { forced_ = reachable; }

  // Requests queued or running on a worker, or finished and not yet handed back.
  int pending() const;
  // Blocks until no request is queued or running (tools and tests), at most `timeout`.
  bool waitForWorkers(std::chrono::milliseconds timeout);

  // Scripted runs: each frame first waits for the requests in flight, so a run (and its replay)
  // sees answers at the same frames every time. Off by default.
  void setLockstep(bool on) { lockstep_ = on; }

  void frameStart(World&) override;

 private:
  void work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<HttpJob>> queue_;
  std::vector<std::shared_ptr<HttpJob>> finished_;
  int running_ = 0;
  std::filesystem::path contentRoot_;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
  std::optional<bool> forced_;
  bool lockstep_ = false;
  std::optional<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> timeoutCap_;
};

}  // namespace mh
