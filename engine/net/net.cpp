/*
 * Passes requests from game code to worker threads and hands the results back in frameStart. A job
 * goes from queue_ to a worker and then to finished_; mutex_ guards both lists, the running count
 * and the content root. Fetches and callbacks run outside the lock.
 */
#include "engine/net/net.h"

#include <algorithm>

#include "engine/net/http_fetch.h"
#include "engine/net/reachability.h"

namespace mh {

Net::Net(World&) {}

Net::~Net() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so a worker about to sleep cannot miss the wake-up. The same flag is the
    // `cancel` of running fetches, so the joins below need not wait out a web transfer's timeout.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

std::shared_ptr<HttpJob> Net::get(HttpRequest request, Callback onDone) {
  if (timeoutCap_) {
    // A cap only shortens: capped at 2000 ms, a request for 5000 gets 2000 and one for 1000 keeps
    // 1000.
    request.connectTimeout = std::min(request.connectTimeout, timeoutCap_->first);
    request.totalTimeout = std::min(request.totalTimeout, timeoutCap_->second);
  }
  auto job = std::make_shared<HttpJob>();
  job->request_ = std::move(request);
  job->onDone_ = std::move(onDone);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
    // Workers start with the first request, so worlds that never download start no threads.
    if (workers_.empty())
      for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
  return job;
}

void Net::setContentRoot(std::filesystem::path root) {
  std::lock_guard lock(mutex_);
  contentRoot_ = std::move(root);
}

void Net::capTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  timeoutCap_ = std::make_pair(connect, total);
}

bool Net::reachable() const { return forced_ ? *forced_ : deviceHasNetwork(); }

int Net::pending() const {
  std::lock_guard lock(mutex_);
  return int(queue_.size() + finished_.size()) + running_;
}

bool Net::waitForWorkers(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && running_ == 0; });
}

void Net::work() {
  for (;;) {
    std::shared_ptr<HttpJob> job;
    std::filesystem::path root;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      root = contentRoot_;
      // Counted under the lock that took the job, so waitForWorkers cannot see it as neither
      // queued nor running.
      ++running_;
    }
    // Only this worker touches the job until it is in finished_.
    job->result_ = fetch(job->request_, root, stopping_);
    {
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(job));
      --running_;
    }
    idle_.notify_all();
  }
}

void Net::frameStart(World&) {
  if (lockstep_) waitForWorkers(std::chrono::milliseconds(20000));
  std::vector<std::shared_ptr<HttpJob>> ready;
  {
    std::lock_guard lock(mutex_);
    // Callbacks run after the lock is released, because one that calls get() would otherwise
    // deadlock on mutex_.
    ready.swap(finished_);
  }
  for (auto& job : ready) {
    job->done_ = true;
    if (job->onDone_) {
      auto callback = std::move(job->onDone_);
      callback(job->result_);
    }
  }
}

}  // namespace mh
