/*
 * Checks how local date-times are written, parsed and compared, and how the Platform swaps its
 * clock. A LocalDateTime holds a UTC instant plus an offset: text shows the wall clock, while
 * equality and differences look at the instant. The clock tests go from a scripted clock back to
 * the machine's own, and one of them changes the process-wide TZ variable and has to restore it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace mh::test {
namespace {

using namespace std::chrono;

// Builds a moment from wall-clock fields and an offset in minutes; a tick is a ten-millionth of a
// second, so 1234567 ticks print as .1234567. Fatal assertions need a void function, so a bad date
// is reported here and replaced by a default value instead of reading an empty optional.
LocalDateTime at(int y, int mo, int d, int h, int mi, int s, int offsetMinutes, int64_t ticks = 0) {
  auto t = LocalDateTime::fromLocal(y, mo, d, h, mi, s, minutes(offsetMinutes), Ticks(ticks));
  EXPECT_TRUE(t);
  return t.value_or(LocalDateTime{});
}

TEST(DateTime, WritesRoundTripTextWithSevenFractionDigitsAndTheOffset) {
  const std::pair<LocalDateTime, const char*> cases[] = {
      {at(2024, 3, 9, 18, 5, 2, 60, 1234567), "2024-03-09T18:05:02.1234567+01:00"},
      {at(2023, 12, 31, 23, 59, 59, -330, 9999999), "2023-12-31T23:59:59.9999999-05:30"},
      {at(2024, 2, 29, 0, 0, 0, 0), "2024-02-29T00:00:00.0000000+00:00"},
  };
  for (auto& [moment, text] : cases) {
    EXPECT_EQ(moment.toIso8601(), text);
    auto back = LocalDateTime::parseIso8601(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->utc, moment.utc) << text;
    EXPECT_EQ(back->offset, moment.offset) << text;
  }
  // The wall clock is the instant plus the offset: 23:30 UTC is already tomorrow at +01:00.
  const LocalDateTime late{sys_days(2024y / 1 / 31) + hours(23) + minutes(30), minutes(60)};
  EXPECT_EQ(late.toIso8601(), "2024-02-01T00:30:00.0000000+01:00");
}

TEST(DateTime, ReadsCommonVariantsAndRefusesTextWithoutAKnownInstant) {
  const auto reference = at(2024, 3, 9, 17, 5, 2, 0, 1230000);
  for (const char* same :
       {"2024-03-09T17:05:02.123Z", "2024-03-09T18:05:02.1230000+01:00", "2024-03-09T12:05:02.123-05:00"}) {
    auto t = LocalDateTime::parseIso8601(same);
    ASSERT_TRUE(t) << same;
    // Holds although the three texts carry offsets of 0, +60 and -300 minutes: 18:05 at +01:00 and
    // 12:05 at -05:00 are both 17:05 UTC.
    EXPECT_EQ(*t, reference) << same;
  }
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-03-09 18:05:02Z", "2024-03-09T18:05:02",
                          "2024-03-09T18:05:02.Z", "2024-03-09T25:00:00Z", "2024-03-09T18:05:02+1:00",
                          "2024-03-09T18:05:02Zjunk", "2024-03-09T18:05:02.12345678Z"})
    EXPECT_FALSE(LocalDateTime::parseIso8601(bad)) << bad;
}

TEST(DateTime, DifferencesAreBetweenInstantsWhateverTheOffsets) {
  const auto claim = at(2024, 3, 9, 20, 0, 0, 120);
  const auto later = at(2024, 3, 10, 20, 0, 0, -60);  // 27 hours on
  EXPECT_EQ(duration_cast<hours>(later - claim).count(), 27);
  EXPECT_EQ(duration_cast<hours>(claim - later).count(), -27);
  // The sum keeps the +02:00 offset and later has -01:00, yet they are equal, both being 21:00 UTC
  // on 10 March.
  EXPECT_EQ((claim + hours(27)), later);
}

TEST(DeviceClock, ScriptsSetAndAdvanceAManualClock) {
  World world;
  Platform& platform = world.system<Platform>();
  const auto before = platform.now();
  ManualClock& clock = platform.manualClock();
  EXPECT_LT(abs(clock.now() - before), std::chrono::seconds(5));  // starts where the device clock stood
  EXPECT_EQ(&platform.manualClock(), &clock);

  clock.set(at(2024, 6, 1, 9, 0, 0, 120));
  clock.advance(hours(30));
  EXPECT_EQ(platform.now().toIso8601(), "2024-06-02T15:00:00.0000000+02:00");
  world.step(1.0f);
  EXPECT_EQ(platform.now().toIso8601(), "2024-06-02T15:00:00.0000000+02:00");  // frames do not move it

  // However far it is pushed, the clock stops at the ends of the calendar instead of wrapping.
  for (int i = 0; i < 400; ++i) clock.advance(hours(876000));
  EXPECT_EQ(platform.now().toIso8601().substr(0, 10), "9999-12-31");
  // Each step is 100 years of 365 days, so 800 of them go far past year 1 even from the year 9999.
  for (int i = 0; i < 800; ++i) clock.advance(-hours(876000));
  EXPECT_EQ(platform.now().toIso8601().substr(0, 10), "0001-01-01");

  platform.setClock(nullptr);  // back to the machine's clock
  EXPECT_GT(platform.now().utc.time_since_epoch(), hours(24 * 365 * 50));
}

TEST(DeviceClock, SystemClockCarriesTheLocalOffset) {
  const char* old = std::getenv("TZ");
  // Copied into a string because setenv may invalidate the pointer getenv returned; nullopt keeps
  // "was unset" apart from "was set but empty".
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  struct Case {
    const char* tz;
    int minutes;
  };
  // POSIX TZ strings count hours west of UTC, so the sign is reversed: XYZ-2 lies two hours east
  // and gives +120 minutes.
  for (Case c : {Case{"XYZ-2", 120}, {"ABC+5:30", -330}, {"UTC0", 0}}) {
    setenv("TZ", c.tz, 1);
    tzset();
    const LocalDateTime now = SystemClock().now();
    EXPECT_EQ(now.offset, minutes(c.minutes)) << c.tz;
  }
  // Puts the zone back as it was, since a changed TZ would reach later tests in the same process.
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace mh::test
