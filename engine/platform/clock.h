#pragma once
// The device's clock: the local date and time with its UTC offset. The system clock reads the
// machine; the manual clock stands still until it is set or advanced (tests, scripted runs).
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
  // Moves the instant on (or back, with a negative span); the offset stays.
  void advance(Ticks span) { now_.utc += span; }

 private:
  LocalDateTime now_;
};

}  // namespace mh
