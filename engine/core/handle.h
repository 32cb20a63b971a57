#pragma once
// Weak, generation-checked references. Every scene object and component is Tracked: it owns a slot
// in one process-wide table, and the slot's generation moves on when the object goes away. A
// Handle remembers slot and generation, so it reads as empty once its target has been removed, even
// if the memory or the slot is reused later. Main thread only.
#include <cstdint>
#include <type_traits>

namespace mh {

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

  // The live target of (slot, generation), or null.
  static Tracked* lookup(uint32_t slot, uint32_t generation);
  // Slots in use; tests check that removed things give theirs back.
  static uint32_t liveCount();

 private:
  uint32_t slot_;
  uint32_t generation_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {  // NOLINT: implicit by design, like a raw pointer
    if (target) {
      slot_ = target->slot();
      generation_ = target->generation();
    }
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}  // NOLINT

  T* get() const {
    if (slot_ == 0) return nullptr;
    return static_cast<T*>(Tracked::lookup(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { slot_ = generation_ = 0; }

  // Two handles are equal when they name the same target (two empty handles are equal).
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace mh
