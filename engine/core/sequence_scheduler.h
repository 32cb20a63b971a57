#pragma once
// The pending runs of timed sequences in one world.
#include <coroutine>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"

namespace mh {

class SequenceScheduler {
 public:
  ~SequenceScheduler();
  void add(std::coroutine_handle<Sequence::promise_type> run, SequenceWait wait, const FrameTime& now);
  // Phase 6: resumes every run whose wait is over, in the order they started waiting.
  void resumeReady(const FrameTime& now);
  // Destroys the pending runs of a component without resuming them.
  void cancel(const Component& owner);
  size_t pending() const { return runs_.size(); }
  // Destroys every pending run.
  void clear();

 private:
  struct Run {
    std::coroutine_handle<Sequence::promise_type> handle;
    const Component* owner;
    SequenceWait wait;
    double due;     // for timed waits, in the clock the wait uses
    int64_t frame;  // frame in which it started waiting
  };
  std::vector<Run> runs_;
  std::vector<Run>* resuming_ = nullptr;  // the ready list while it is being resumed
};

}  // namespace mh
