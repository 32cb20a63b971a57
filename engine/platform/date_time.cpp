/*
 * Converts between calendar fields, ISO 8601 text and the stored pair of UTC instant and offset.
 * Parsing checks the shape of the text and then hands the fields to fromLocal, so both ways in
 * share one set of range limits. Writing goes the other way, from the wall-clock reading back to
 * fields.
 */
#include "engine/platform/date_time.h"

#include <cstdio>

namespace mh {

using namespace std::chrono;

std::optional<LocalDateTime> LocalDateTime::fromLocal(int year, int month, int day, int hour, int minute, int second,
                                                      minutes offset, Ticks fraction) {
  const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                            std::chrono::day(unsigned(day))};
  // ok() refuses days such as 30 February. Second 60 is refused too, so leap seconds cannot be
  // entered; offsets of exactly 14 hours either way pass.
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      fraction < Ticks{0} || fraction >= seconds(1) || abs(offset) > hours(14))
    return std::nullopt;
  const sys_time<Ticks> wall = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + fraction;
  // 18:05 at +01:00 is stored as 17:05 UTC.
  return LocalDateTime{wall - offset, offset};
}

std::string LocalDateTime::toIso8601() const {
  const sys_time<Ticks> wall = wallClock();
  // floor rounds towards the past, so a moment before 1970 still gets the right day and inDay is
  // never negative: one tick before 1970 reads 1969-12-31, 23:59:59.9999999.
  const sys_days day = floor<days>(wall);
  const year_month_day date(day);
  const Ticks inDay = wall - day;
  const hh_mm_ss<Ticks> t(inDay);
  const int64_t fraction = (t.subseconds()).count();
  const int64_t off = offset.count();
  // The sign is printed on its own, so the split works on the magnitude: -90 gives "-01:30".
  const int64_t absOff = off < 0 ? -off : off;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02lld:%02lld", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(t.hours().count()), int(t.minutes().count()),
                int(t.seconds().count()), static_cast<long long>(fraction), off < 0 ? '-' : '+',
                static_cast<long long>(absOff / 60), static_cast<long long>(absOff % 60));
  return buf;
}

namespace {

// Reads exactly `width` digits at `at`.
bool digits(std::string_view s, size_t& at, size_t width, int& out) {
  // The position moves only on success.
  if (at + width > s.size()) return false;
  out = 0;
  for (size_t i = 0; i < width; ++i) {
    const char c = s[at + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  at += width;
  return true;
}

bool expect(std::string_view s, size_t& at, char c) {
  if (at >= s.size() || s[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

// Accepts what toIso8601 writes, and the usual variants: 0 to 7 fraction digits, "Z" for UTC.
// A moment without an offset is refused: its instant is unknown.
std::optional<LocalDateTime> LocalDateTime::parseIso8601(std::string_view s) {
  size_t at = 0;
  int y, mo, d, h, mi, sec;
  if (!digits(s, at, 4, y) || !expect(s, at, '-') || !digits(s, at, 2, mo) || !expect(s, at, '-') ||
      !digits(s, at, 2, d) || !expect(s, at, 'T') || !digits(s, at, 2, h) || !expect(s, at, ':') ||
      !digits(s, at, 2, mi) || !expect(s, at, ':') || !digits(s, at, 2, sec))
    return std::nullopt;
  int64_t fraction = 0;
  if (at < s.size() && s[at] == '.') {
    ++at;
    size_t count = 0;
    // An eighth digit is left unread and then fails the offset test below, so the text is refused,
    // not rounded.
    while (at < s.size() && s[at] >= '0' && s[at] <= '9' && count < 7) {
      fraction = fraction * 10 + (s[at++] - '0');
      ++count;
    }
    if (count == 0) return std::nullopt;
    // Pads to whole ticks: ".5" reads as 5 and becomes 5000000.
    for (; count < 7; ++count) fraction *= 10;
  }
  minutes offset{0};
  if (at < s.size() && s[at] == 'Z') {
    ++at;
  } else if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
    const bool negative = s[at++] == '-';
    int oh, om;
    // Only the minutes are limited here; fromLocal refuses offsets beyond 14 hours.
    if (!digits(s, at, 2, oh) || !expect(s, at, ':') || !digits(s, at, 2, om) || om > 59) return std::nullopt;
    offset = minutes(oh * 60 + om);
    if (negative) offset = -offset;
  } else {
    return std::nullopt;
  }
  if (at != s.size()) return std::nullopt;
  return fromLocal(y, mo, d, h, mi, sec, offset, Ticks(fraction));
}

}  // namespace mh
