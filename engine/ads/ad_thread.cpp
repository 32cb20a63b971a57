#include "engine/ads/ad_thread.h"

#include <algorithm>

namespace mh {

AdThread::AdThread() : thread_([this] { run(); }) {}

AdThread::~AdThread() { stop(); }

void AdThread::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  // A task that holds the last reference to the thread's owner would end here on the thread itself;
  // the owner stops the thread from outside first (see ~AdNetwork), so this never joins itself.
  if (thread_.joinable() && !onThisThread()) thread_.join();
}

void AdThread::post(Task task, std::chrono::milliseconds delay) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.emplace(std::make_pair(Clock::now() + delay, nextOrder_++), std::move(task));
  }
  wake_.notify_all();
}

bool AdThread::waitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return tasks_.empty() && !running_; });
}

bool AdThread::waitUntilNothingDue(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  const auto until = Clock::now() + timeout;
  for (;;) {
    const auto now = Clock::now();
    if (!running_ && (tasks_.empty() || tasks_.begin()->first.first > now)) return true;
    if (now >= until) return false;
    idle_.wait_until(lock, std::min(until, now + std::chrono::milliseconds(1)));
  }
}

void AdThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return;
    if (tasks_.empty()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    auto first = tasks_.begin();
    if (first->first.first > Clock::now()) {
      wake_.wait_until(lock, first->first.first);
      continue;
    }
    Task task = std::move(first->second);
    tasks_.erase(first);
    running_ = true;
    lock.unlock();
    task();
    lock.lock();
    running_ = false;
    idle_.notify_all();
  }
}

}  // namespace mh
