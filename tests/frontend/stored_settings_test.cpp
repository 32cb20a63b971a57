/*
 * Checks how window, render scale, volume and look settings pass between the prefs store and the
 * running game. Reading is expected to yield a usable value whatever the store holds: a missing
 * key gives the default silently, an out-of-range one gives the default with a log line. Written
 * window settings must read back equal, and applying the stored settings must reach Input and
 * Audio in the same World. Fitting a window to the displays is checked on plain values, without a
 * World.
 */
#include "game/frontend/stored_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_store.h"

namespace mh::test {
namespace {

using game::DesktopArea;
using game::WindowSettings;

TEST(StoredSettings, AnEmptyStoreReadsEveryDefaultWithoutALogLine) {
  World world;
  LogCapture log;
  const Prefs& prefs = world.system<Prefs>();
  EXPECT_EQ(game::readWindowSettings(prefs), WindowSettings{});
  EXPECT_EQ(WindowSettings{}.width, 1280);
  EXPECT_TRUE(WindowSettings{}.vsync);
  EXPECT_FALSE(WindowSettings{}.fullScreen);
  EXPECT_EQ(game::readRenderScale(prefs), 1.0f);
  EXPECT_EQ(game::readMasterVolume(prefs), 1.0f);
  EXPECT_EQ(game::readLookSensitivity(prefs), 1.0f);
  EXPECT_FALSE(game::readFlag(prefs, keys::kInvertLook));
  EXPECT_TRUE(log.lines().empty());
}

TEST(StoredSettings, ValuesOutsideTheirRangeAreLoggedAndReadAsTheDefault) {
  struct Case {
    const char* key;
    float value;
    bool isFloat;
  };
  const Case cases[] = {
      {"RenderScale", 0.25f, true},    {"RenderScale", 3, true},       {"RenderScale", std::nanf(""), true},
      {"MasterVolume", -0.5f, true},   {"LookSensitivity", 100, true}, {"WindowWidth", 10, false},
      {"WindowHeight", 100000, false}, {"FullScreen", 7, false},       {"VSync", -1, false},
      {"WindowX", 1e8f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    // A fresh World per case keeps one bad key from hiding behind another: everything but that key
    // is absent, so all four reads must give defaults.
    World world;
    Prefs& prefs = world.system<Prefs>();
    // The table holds floats for both kinds. Its integer cases, up to 1e8, are exact in a float
    // and fit an int32_t, so the cast loses nothing.
    c.isFloat ? prefs.setFloat(c.key, c.value) : prefs.setInt(c.key, int32_t(c.value));
    LogCapture log;
    EXPECT_EQ(game::readWindowSettings(prefs), WindowSettings{});
    EXPECT_EQ(game::readRenderScale(prefs), 1.0f);
    EXPECT_EQ(game::readMasterVolume(prefs), 1.0f);
    EXPECT_EQ(game::readLookSensitivity(prefs), 1.0f);
    // The closing quote after the key makes the whole name match, not just its beginning.
    EXPECT_TRUE(log.contains("Settings: \"" + std::string(c.key) + "\" is ")) << ::testing::PrintToString(log.lines());
  }
}

TEST(StoredSettings, AWindowWrittenIsReadBackAndOneNeverPlacedStaysCentred) {
  World world;
  Prefs& prefs = world.system<Prefs>();
  WindowSettings s;
  // A negative x is a legal position, as on a display left of the first one, and must survive the
  // round trip.
  s.width = 1000, s.height = 600, s.x = -1200, s.y = 30, s.fullScreen = true;
  game::writeWindowSettings(prefs, s);
  EXPECT_EQ(game::readWindowSettings(prefs), s);
  s.x = s.y = keys::kWindowCentred;
  game::writeWindowSettings(prefs, s);
  // The first write stored -1200 under this key, so getting the fallback 7 shows that writing a
  // centred window removes the old position.
  EXPECT_EQ(prefs.getInt("WindowX", 7), 7) << "no sentinel in the store";
  EXPECT_EQ(game::readWindowSettings(prefs), s);
}

TEST(StoredSettings, TheStoredLookAndVolumeReachTheInputAndTheAudio) {
  World world;
  Prefs& prefs = world.system<Prefs>();
  prefs.set(keys::kInvertLook, 1);
  prefs.set(keys::kLookSensitivity, 2.0f);
  prefs.set(keys::kMasterVolume, 0.25f);
  game::applyStoredSettings(world);
  EXPECT_EQ(world.system<Input>().axisScale("Mouse X"), 2.0f);
  // Inverting the look turns the sign of the vertical scale alone: sensitivity 2 gives 2 for X and
  // -2 for Y.
  EXPECT_EQ(world.system<Input>().axisScale("Mouse Y"), -2.0f);
  EXPECT_EQ(world.system<Audio>().masterVolume(), 0.25f);
}

TEST(StoredSettings, AWindowIsFittedOntoTheDesktop) {
  // The second display spans x from 1920 to 3200 and is 1024 high, 56 less than the first.
  const std::vector<DesktopArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  auto placed = [](int x, int y, int w, int h) {
    WindowSettings s;
    s.x = x, s.y = y, s.width = w, s.height = h;
    return s;
  };
  struct Case {
    const char* what;
    WindowSettings in, out;
  };
  const int c = keys::kWindowCentred;
  // The pulled-in window keeps its size: its left edge becomes 3200 - 1000 = 2200 and its top 1024
  // - 700 = 324. Shrinking acts per dimension, so 1200 by 1440 on the second display loses height
  // only.
  const Case cases[] = {
      {"inside: unchanged", placed(100, 50, 1280, 720), placed(100, 50, 1280, 720)},
      {"on the second display", placed(2000, 100, 1000, 700), placed(2000, 100, 1000, 700)},
      {"hanging over the right edge: pulled in", placed(2500, 500, 1000, 700), placed(2200, 324, 1000, 700)},
      {"larger than its display: shrunk", placed(1920, 0, 1200, 1440), placed(1920, 0, 1200, 1024)},
      {"where no display is: centred", placed(-5000, 40, 800, 600), placed(c, c, 800, 600)},
      {"never placed: centred, shrunk to the first display", placed(c, c, 4000, 3000), placed(c, c, 1920, 1080)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(game::fitToDesktop(k.in, two), k.out);
  }
  // With an empty display list there is nothing to fit to, so even a position far off to the left
  // stays as it is.
  EXPECT_EQ(game::fitToDesktop(placed(-5000, 0, 800, 600), {}), placed(-5000, 0, 800, 600)) << "nothing known";
}

}  // namespace
}  // namespace mh::test
