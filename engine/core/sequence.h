#pragma once
// Timed sequences: C++20 coroutines owned by the component that starts them.
//
//   Sequence Door::Wait_Open() {
//     PlaySound();
//     co_await seconds(2.5f);   // scaled game time
//     Open();
//   }
//
// Calling the function runs it up to its first wait; the world resumes it in the timed-sequence
// phase of a later frame (at least the next one). Several runs may be pending at once. When the
// owning component's object is removed, its pending runs are destroyed without resuming.
// Sequences must be member functions of a Component (the owner) or take the owner as their first
// parameter.
#include <coroutine>
#include <functional>
#include <type_traits>

namespace mh {

class Component;

class Sequence {
 public:
  struct promise_type {
    template <class C, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<C>>
    explicit promise_type(C& owner, Args&...) : owner(&owner) {}

    Component* owner;
    Sequence get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
};

// What a pending run waits for.
struct SequenceWait {
  enum class Kind { ScaledSeconds, RealSeconds, NextFrame, Condition };
  Kind kind;
  double seconds = 0;
  std::function<bool()> condition;
};

struct SequenceAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
  void await_resume() const noexcept {}
};

// Waits `s` seconds of scaled game time (frozen while the time scale is 0).
inline SequenceAwaiter seconds(float s) { return {{SequenceWait::Kind::ScaledSeconds, s, {}}}; }
// Waits `s` seconds of real time.
inline SequenceAwaiter realSeconds(float s) { return {{SequenceWait::Kind::RealSeconds, s, {}}}; }
// Waits until the next frame's timed-sequence phase.
inline SequenceAwaiter nextFrame() { return {{SequenceWait::Kind::NextFrame, 0, {}}}; }
// Checks `condition` once a frame from the next frame on; resumes when it holds (a background
// job's completion, an arrival, a dialogue closing).
inline SequenceAwaiter until(std::function<bool()> condition) {
  return {{SequenceWait::Kind::Condition, 0, std::move(condition)}};
}

}  // namespace mh
