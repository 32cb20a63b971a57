#pragma once
// A moment as the device's local clock shows it: the instant (UTC, in 100-nanosecond ticks) and
// the local offset from UTC at that instant. Written and read as ISO 8601 round-trip text with
// seven fraction digits and the offset: "2024-03-09T18:05:02.1234567+01:00".
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mh {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

struct LocalDateTime {
  std::chrono::sys_time<Ticks> utc{};
  std::chrono::minutes offset{0};  // local time minus UTC

  // Builds a moment from local calendar fields; returns nothing for a date or time that does not exist.
  static std::optional<LocalDateTime> fromLocal(int year, int month, int day, int hour, int minute, int second,
                                                std::chrono::minutes offset, Ticks fraction = Ticks{0});
  static std::optional<LocalDateTime> parseIso8601(std::string_view text);
  std::string toIso8601() const;

  // The local wall-clock reading (the instant shifted by the offset), for calendar fields.
  std::chrono::sys_time<Ticks> wallClock() const { return utc + offset; }

  LocalDateTime operator+(Ticks d) const { return {utc + d, offset}; }
  LocalDateTime operator-(Ticks d) const { return {utc - d, offset}; }
  // Two moments are compared as instants: the same instant with different offsets is one moment.
  Ticks operator-(const LocalDateTime& other) const { return utc - other.utc; }
  bool operator==(const LocalDateTime& other) const { return utc == other.utc; }
  auto operator<=>(const LocalDateTime& other) const { return utc <=> other.utc; }
};

}  // namespace mh
