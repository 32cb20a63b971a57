/*
 * Parks suspended coroutines and resumes them in later frames. A co_await passes its handle and
 * wait to the scheduler of the owner's world, and resumeReady later splits the list into finished
 * waits and those to keep, then resumes the finished ones. A resumed run that waits again comes
 * back through add, while one that ends frees its own frame because its final suspend does not
 * stop.
 */
#include <cstdlib>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/core/world.h"

namespace mh {

void Sequence::promise_type::unhandled_exception() {
  // Game code reports problems through the log and skipped steps, never by throwing.
  Log::line("A timed sequence threw an exception; stopping.");
  std::abort();
}

void SequenceAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
  World& world = h.promise().owner->world();
  world.sequences().add(h, std::move(wait), world.time());
}

SequenceScheduler::~SequenceScheduler() { clear(); }

// The list is emptied before any frame is destroyed, so destructors of a coroutine's locals that
// reach the scheduler don't meet it half cleared.
void SequenceScheduler::clear() {
  auto runs = std::move(runs_);
  runs_.clear();
  for (Run& r : runs) r.handle.destroy();
}

void SequenceScheduler::add(std::coroutine_handle<Sequence::promise_type> run, SequenceWait wait,
                            const FrameTime& now) {
  // With the scaled clock at 10, a 2.5 second wait is due at 12.5. The other two kinds leave this
  // at 0 and never read it.
  double due = 0;
  if (wait.kind == SequenceWait::Kind::ScaledSeconds) due = now.time + wait.seconds;
  if (wait.kind == SequenceWait::Kind::RealSeconds) due = now.unscaledTime + wait.seconds;
  runs_.push_back({run, run.promise().owner, std::move(wait), due, now.frame});
}

void SequenceScheduler::resumeReady(const FrameTime& now) {
  // Runs that start waiting while others resume are kept for a later frame.
  const size_t count = runs_.size();
  std::vector<Run> ready;
  std::vector<Run> keep;
  for (size_t i = 0; i < count; ++i) {
    Run& r = runs_[i];
    bool over = false;
    // A run that started waiting in this frame is kept even for a wait of 0 seconds.
    if (r.frame < now.frame) {
      switch (r.wait.kind) {
        case SequenceWait::Kind::ScaledSeconds: over = now.time + FrameTime::kSlack >= r.due; break;
        case SequenceWait::Kind::RealSeconds: over = now.unscaledTime + FrameTime::kSlack >= r.due; break;
        case SequenceWait::Kind::NextFrame: over = true; break;
        case SequenceWait::Kind::Condition: over = r.wait.condition(); break;
      }
    }
    (over ? ready : keep).push_back(std::move(r));
  }
  for (size_t i = count; i < runs_.size(); ++i) keep.push_back(std::move(runs_[i]));
  // Stored before anything resumes, so a run that waits again is appended behind those still
  // waiting.
  runs_ = std::move(keep);
  for (size_t i = 0; i < ready.size(); ++i) {
    // A resumed run may remove a component whose later runs are in `ready`: cancel() marks them.
    if (!ready[i].handle) continue;
    resuming_ = &ready;
    ready[i].handle.resume();
    resuming_ = nullptr;
  }
}

void SequenceScheduler::cancel(const Component& owner) {
  for (size_t i = 0; i < runs_.size();) {
    if (runs_[i].owner == &owner) {
      auto h = runs_[i].handle;
      // The next run slides into this index, so it is not advanced here.
      runs_.erase(runs_.begin() + long(i));
      h.destroy();
    } else {
      ++i;
    }
  }
  if (resuming_)
    for (Run& r : *resuming_)
      if (r.owner == &owner && r.handle) {
        r.handle.destroy();
        r.handle = {};
      }
}

}  // namespace mh
