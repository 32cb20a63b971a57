// Every kind of content file, damaged every way a file gets damaged, through the loader the game
// reads it with: one clear reason naming the file, no crash, and the game goes on where it can do
// without the file (the scene it had, silence for a sound).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/png.h"
#include "engine/scenefile/scene_files.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

struct Damage {
  const char* name;
  bool present;       // false: the file is missing
  std::string bytes;  // what the file holds
};

// The ways a file is found damaged; `whole` is a good file of the kind, cut short for "truncated".
std::vector<Damage> damages(const std::string& whole) {
  return {{"missing", false, ""},
          {"empty", true, ""},
          {"truncated", true, whole.substr(0, whole.size() / 2)},
          {"not of its format", true,
           std::string("\x7f"
                       "ELF\x02\x01\x01\x00 some other program",
                       24)}};
}

void put(const std::filesystem::path& path, const Damage& d) {
  std::filesystem::create_directories(path.parent_path());
  if (d.present) std::ofstream(path, std::ios::binary) << d.bytes;
}

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::string kScene = R"({"objects": [{"name": "Ground"}, {"name": "Sky", "children": [{"name": "Sun"}]}]})";
const std::string kTemplate = R"({"name": "Rock", "children": [{"name": "Moss"}]})";

TEST(DamagedContent, ScenesAndTemplatesNameTheFileAndKeepTheSceneThereWas) {
  for (const char* kind : {"scene", "template"}) {
    for (const Damage& d : damages(std::string(kind) == "scene" ? kScene : kTemplate)) {
      SCOPED_TRACE(std::string(kind) + ", " + d.name);
      TempDir dir;
      std::filesystem::create_directories(dir / "scenes");
      std::ofstream(dir / "scenes" / "Good.json") << kScene;
      const bool scene = std::string(kind) == "scene";
      const char* damaged = scene ? "scenes/Bad.json" : "templates/rock.json";
      put(dir / damaged, d);
      if (!scene) std::ofstream(dir / "scenes" / "Bad.json") << R"({"objects": [{"template": "templates/rock.json"}]})";

      World world;
      useContentDirectory(world, dir.path());
      ASSERT_TRUE(world.loadSceneNow("Good"));
      const size_t objects = world.objects().size();
      LogCapture log;
      std::string error;
      EXPECT_FALSE(world.loadSceneNow("Bad", &error));
      EXPECT_NE(error.find(damaged), std::string::npos) << error;
      EXPECT_GT(error.size(), std::string(damaged).size() + 4) << "no reason given: " << error;
      EXPECT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(world.sceneName(), "Good");
      EXPECT_EQ(world.objects().size(), objects);
    }
  }
}

TEST(DamagedContent, ASoundThatCannotBeReadIsSilenceUnderItsNameAndSaysWhy) {
  const std::string wav = [] {
    std::string b = "RIFF____WAVEfmt ";
    const uint8_t fmt[] = {16, 0, 0, 0, 1, 0, 1, 0, 0x44, 0xac, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0};
    b.append(reinterpret_cast<const char*>(fmt), sizeof fmt);
    b += "data";
    const uint8_t size[] = {200, 0, 0, 0};
    b.append(reinterpret_cast<const char*>(size), 4);
    b.append(200, '\x10');
    return b;
  }();
  for (const Damage& d : damages(wav)) {
    if (!d.present) continue;  // a sound file that is not there is simply not a sound
    SCOPED_TRACE(d.name);
    TempDir dir;
    put(dir / "sounds" / "roar.wav", d);
    LogCapture log;
    World world;
    const auto errors = world.system<Audio>().loadSounds(dir / "sounds");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("roar.wav: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("playing silence in its place"), std::string::npos) << errors[0];
    EXPECT_EQ(log.count("roar.wav"), 1);
    ClipPtr roar = world.system<Audio>().clips().find("roar");
    ASSERT_TRUE(roar);
    EXPECT_EQ(roar->frames(), 0u);
  }
}

TEST(DamagedContent, APictureThatCannotBeReadNamesTheFile) {
  TempDir dir;
  RgbaImage image{4, 4, std::vector<uint8_t>(64, 200)};
  ASSERT_TRUE(writePng((dir / "good.png").string(), image));
  for (const Damage& d : damages(readAll(dir / "good.png"))) {
    SCOPED_TRACE(d.name);
    const auto path = dir / "pictures" / "fur.png";
    std::filesystem::remove(path);
    put(path, d);
    std::string error;
    EXPECT_FALSE(readPng(path.string(), &error));
    EXPECT_NE(error.find("cannot read " + path.string() + ": "), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace mh::test
