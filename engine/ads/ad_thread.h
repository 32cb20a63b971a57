#pragma once
// The ad network's own thread. Everything the network reports (initialisation, load results, ad
// notifications, rewards, app-state changes) is called on it, one task at a time in the order
// posted, as a device's ad library would. Tasks may be posted with a delay (load latency).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace mh {

class AdThread {
 public:
  using Task = std::function<void()>;
  AdThread();
  ~AdThread();  // drops what has not run yet and waits for the running task
  AdThread(const AdThread&) = delete;
  AdThread& operator=(const AdThread&) = delete;

  // Drops what has not run yet and waits for the running task; later posts are dropped. Called
  // from outside the thread.
  void stop();
  void post(Task task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // Blocks until no task is waiting or running, at most `timeout` (tests, tools).
  bool waitIdle(std::chrono::milliseconds timeout);
  // Blocks until nothing is running and nothing is due yet (later, delayed tasks may wait).
  bool waitUntilNothingDue(std::chrono::milliseconds timeout);
  bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void run();
  using Clock = std::chrono::steady_clock;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<std::pair<Clock::time_point, uint64_t>, Task> tasks_;
  uint64_t nextOrder_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace mh
