/*
 * Tests how files of SDL controller mappings are found, parsed and loaded, asking SDL itself which
 * mapping a pad ended up with. Each test writes its own small files, runs the loader over them,
 * then compares the returned counts, the captured log and SDL's answer. SDL must be running
 * throughout, because the mappings live in its global state.
 */
#include "engine/input/pad_mappings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/log.h"

namespace mh::test {
namespace {

class PadMappingsTest : public ::testing::Test {
 protected:
  // SDL is started and stopped around each test, so a mapping that one test adds for kGood1 does
  // not reach the next.
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }

  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "pad_mappings";
    std::filesystem::create_directories(dir);
    // Binary mode keeps the "\r\n" in the test text as written. The unnamed stream closes at the
    // end of this statement, so the text is on disk before the path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  static std::string mappingFor(const char* guid) {
    // SDL allocates the string and the caller frees it. A GUID without a mapping gives null, which
    // becomes an empty string here.
    char* m = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    std::string out = m ? m : "";
    SDL_free(m);
    return out;
  }
};

constexpr const char* kGood1 = "03000000aaaa00000100000000000000";
constexpr const char* kGood2 = "03000000aaaa00000200000000000000";
constexpr const char* kOtherPlatform = "03000000aaaa00000300000000000000";

TEST_F(PadMappingsTest, AMalformedLineIsLoggedOnceAndTheOthersAreKept) {
  LogCapture log;
  const auto file =
      write("db.txt",
            "# a player's own pads\n"
            "\n" +
                std::string(kGood1) + ",First pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\r\n" +
                "this is not a mapping\n" + kOtherPlatform + ",Windows pad,a:b0,b:b1,platform:Windows,\n" + "  " +
                kGood2 + ",Second pad,a:b1,b:b0,start:b7,\n");
  const PadMappingsRead read = addPadMappings(file);
  EXPECT_TRUE(read.opened);
  EXPECT_EQ(read.added, 2);
  EXPECT_EQ(read.malformed, 1);
  // Lines count from 1, with comments and blanks included: comment 1, blank 2, First pad 3, the
  // malformed one 4.
  EXPECT_EQ(read.firstMalformed, 4);
  EXPECT_EQ(log.count(file.string()), 1);
  EXPECT_TRUE(log.contains("line 4"));
  EXPECT_NE(mappingFor(kGood1).find("First pad"), std::string::npos);
  EXPECT_NE(mappingFor(kGood2).find("Second pad"), std::string::npos);
  EXPECT_EQ(mappingFor(kOtherPlatform), "");  // meant for another system
}

TEST_F(PadMappingsTest, TheGameReadsTheContentsFileThenThePlayersAndSaysHowManyItAdded) {
  const auto content = write("gamecontrollerdb.txt", std::string(kGood1) + ",Content pad,a:b0,\n").parent_path();
  const auto config = content / "config";
  std::filesystem::create_directories(config / "maneholt");
  std::ofstream(config / "maneholt" / "gamecontrollerdb.txt") << kGood1 << ",Player's pad,a:b1,\n";

  using Env = std::map<std::string, std::string>;
  auto files = [&](const Env& env) {
    return padMappingFiles(content, [&](const char* name) -> std::optional<std::string> {
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional(it->second);
    });
  };
  const auto cfg = config / "maneholt" / "gamecontrollerdb.txt";
  EXPECT_EQ(files({{"XDG_CONFIG_HOME", config.string()}, {"HOME", "/home/ann"}}),
            (std::vector<std::filesystem::path>{content / "gamecontrollerdb.txt", cfg}));
  const std::vector<std::filesystem::path> fromHome{content / "gamecontrollerdb.txt",
                                                    "/home/ann/.config/maneholt/gamecontrollerdb.txt"};
  // A relative or empty XDG_CONFIG_HOME counts as unset, so the path is built from HOME.
  EXPECT_EQ(files({{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/ann"}}), fromHome);
  EXPECT_EQ(files({{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ann"}}), fromHome);
  EXPECT_EQ(files({}), (std::vector<std::filesystem::path>{content / "gamecontrollerdb.txt"}));

  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  LogCapture log;
  // Both files map the same GUID, yet the result is 2: it counts mappings taken in, not distinct
  // pads.
  EXPECT_EQ(loadPadMappings(content), 2);
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_TRUE(log.contains("2 controller mappings added"));
  EXPECT_NE(mappingFor(kGood1).find("Player's pad"), std::string::npos);  // the player's line wins
}

}  // namespace
}  // namespace mh::test
