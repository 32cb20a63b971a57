#include "engine/platform/clock.h"

#include <ctime>

namespace mh {

LocalDateTime SystemClock::now() const {
  using namespace std::chrono;
  const auto instant = time_point_cast<Ticks>(system_clock::now());
  const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(instant));
  std::tm local{};
  localtime_r(&seconds, &local);  // tm_gmtoff carries the offset in force at that instant, summer time included
  return {instant, duration_cast<minutes>(std::chrono::seconds(local.tm_gmtoff))};
}

}  // namespace mh
