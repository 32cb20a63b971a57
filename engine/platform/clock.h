#pragma once
// The device's clock: the local date and time with its UTC offset. The system clock reads the
// machine; the manual clock stands still until it is set or advanced (tests, scripted runs).
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/platform/date_time.h"

namespace mh {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  LocalDateTime now() const override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(LocalDateTime start = {}) : now_(start) {}
  LocalDateTime now() const override { return now_; }
  void set(LocalDateTime moment) { now_ = moment; }
  // Moves the instant on (or back, with a negative span); the offset stays. The clock stops at the
  // first and last days ISO 8601 writes (years 1 and 9999) instead of wrapping round.
  void advance(Ticks span) {
    using namespace std::chrono;
    constexpr int64_t first = sys_time<Ticks>(sys_days(year(1) / January / 1)).time_since_epoch().count();
    constexpr int64_t last = sys_time<Ticks>(sys_days(year(9999) / December / 31)).time_since_epoch().count();
    int64_t to = 0;
    if (__builtin_add_overflow(now_.utc.time_since_epoch().count(), span.count(), &to))
      to = span.count() > 0 ? last : first;
    now_.utc = sys_time<Ticks>(Ticks(std::clamp(to, first, last)));
  }

 private:
  LocalDateTime now_;
};

}  // namespace mh
