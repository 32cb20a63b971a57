#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/png.h"
#include "engine/render/scene_environment.h"
#include "engine/render/scene_snapshot.h"
#include "engine/render/textures.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

// A world starts with the engine's base textures and every registered set, later sets winning.
TEST(Textures, StartWithTheBaseTexturesAndEveryRegisteredSet) {
  static bool registered = false;
  if (!registered) {
    Textures::addStartingSet([] {
      Textures::Set set;
      set.emplace_back("TestSetA", TextureImage(2, 2));
      set.emplace_back("BarRed", TextureImage(3, 3));  // replaces the base one
      return set;
    });
    registered = true;
  }
  World world;
  Textures& t = world.system<Textures>();
  for (const char* base : {"White", "BarFrame", "BarGreen", "MinimapBack"}) {
    ASSERT_NE(t.find(base), nullptr) << base;
    EXPECT_FALSE(t.find(base)->repeat) << base;  // UI pictures are clamped, not tiled
  }
  ASSERT_NE(t.find("TestSetA"), nullptr);
  EXPECT_EQ(t.find("BarRed")->width, 3);
}

// Nothing is painted until someone looks; what is added before the starting sets are made still
// wins over a starting texture of its name, and a picture for first use is made once, when looked up.
TEST(Textures, StartingSetsAndFirstUsePicturesAreMadeOnlyWhenLookedAt) {
  static int setsMade = 0;
  static bool registered = false;
  if (!registered) {
    Textures::addStartingSet([] {
      ++setsMade;
      Textures::Set set;
      set.emplace_back("CountedSet", TextureImage(2, 2));
      return set;
    });
    registered = true;
  }
  const int before = setsMade;
  World world;
  Textures& t = world.system<Textures>();
  t.add("CountedSet", TextureImage(5, 5));
  int made = 0;
  t.addOnFirstUse("Later", [&made] {
    ++made;
    return TextureImage(3, 1);
  });
  EXPECT_EQ(setsMade, before);
  EXPECT_EQ(made, 0);

  const std::vector<std::string> ready = t.madeNames();  // a look: the starting sets are made
  EXPECT_EQ(setsMade, before + 1);
  EXPECT_NE(std::find(ready.begin(), ready.end(), "White"), ready.end());
  EXPECT_EQ(std::find(ready.begin(), ready.end(), "Later"), ready.end());
  EXPECT_EQ(t.find("CountedSet")->width, 5);

  const uint64_t revision = t.latestRevision();
  ASSERT_NE(t.find("Later"), nullptr);
  EXPECT_EQ(t.find("Later")->width, 3);
  EXPECT_EQ(made, 1);
  EXPECT_GT(t.latestRevision(), revision);  // the renderer uploads it
  t.madeNames();
  EXPECT_EQ(setsMade, before + 1);
}

TEST(Textures, ReplacingATextureMovesItsRevisionOnAndBadPicturesAreRefused) {
  World world;
  Textures& t = world.system<Textures>();
  const uint64_t before = t.find("White")->revision;
  t.add("White", TextureImage(2, 2));
  EXPECT_GT(t.find("White")->revision, before);
  TextureImage broken(2, 2);
  broken.rgba.pop_back();
  EXPECT_THROW(t.add("Broken", broken), std::invalid_argument);
  EXPECT_EQ(t.find("Broken"), nullptr);
}

TEST(Png, RoundTripsPixelsAndReportsFailures) {
  test::TempDir dir;
  RgbaImage image{3, 2, {}};
  for (int i = 0; i < 3 * 2 * 4; ++i) image.rgba.push_back(uint8_t(i * 10));
  ASSERT_TRUE(writePng((dir / "a.png").string(), image));
  auto back = readPng((dir / "a.png").string());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->rgba, image.rgba);

  std::string error;
  EXPECT_FALSE(writePng((dir / "missing" / "a.png").string(), image, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  std::ofstream(dir / "not.png") << "hello";
  EXPECT_FALSE(readPng((dir / "not.png").string(), &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  EXPECT_FALSE(writePng((dir / "b.png").string(), RgbaImage{2, 2, {1, 2, 3}}, &error));
}

// Empty image chunks carry nothing: the picture reads the same with them. A chunk or image larger
// than the file can hold is refused before anything that large is allocated.
TEST(Png, EmptyImageChunksAreSkippedAndOversizedImagesRefused) {
  test::TempDir dir;
  RgbaImage image{2, 2, {}};
  for (int i = 0; i < 16; ++i) image.rgba.push_back(uint8_t(i * 15));
  ASSERT_TRUE(writePng((dir / "a.png").string(), image));
  std::ifstream in(dir / "a.png", std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const uint8_t emptyIdat[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
  bytes.insert(bytes.begin() + 8 + 25, std::begin(emptyIdat), std::end(emptyIdat));  // after IHDR
  auto back = decodePng(bytes.data(), bytes.size(), "a.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rgba, image.rgba);

  // An image chunk that claims more bytes than the file holds (the decoder would allocate them).
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 8 + 25 + 12 + 8);
  const uint8_t claim[] = {0x7f, 0xff, 0xff, 0xf0, 'I', 'D', 'A', 'T'};
  cut.insert(cut.end(), std::begin(claim), std::end(claim));
  std::string why;
  EXPECT_FALSE(decodePng(cut.data(), cut.size(), "cut.png", &why));
  EXPECT_NE(why.find("cut.png: chunk \"IDAT\" runs past the end of the file"), std::string::npos) << why;

  const uint32_t side = kMaxImageSide + 1;
  for (int i = 0; i < 4; ++i) bytes[16 + i] = uint8_t(side >> (24 - 8 * i));  // IHDR width
  std::string error;
  EXPECT_FALSE(decodePng(bytes.data(), bytes.size(), "wide.png", &error));
  EXPECT_NE(error.find("wide.png"), std::string::npos) << error;
}

TEST(Environment, TheSceneSetsFogSkyAndSunForTheRenderer) {
  World world;
  {
    World::Build build(world);
    SceneObject& o = world.create("Environment");
    auto& env = o.add<SceneEnvironment>();
    env.fogDensity = 0.02f;
    env.fogColor = {1, 0, 0, 1};
    o.add<Light>().intensity = 0.5f;
    o.transform().setEulerAngles({90, 0, 0});  // the sun straight overhead
  }
  world.system<Materials>().sky().setFloat("_Rotation", 42);
  const SceneSnapshot s = snapshotScene(world, 1);
  EXPECT_FLOAT_EQ(s.environment.fogDensity, 0.02f);
  EXPECT_EQ(s.environment.fogColor, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(s.lightIntensity, 0.5f);
  EXPECT_NEAR(s.lightDirection.y, -1, 1e-5f);
  EXPECT_FLOAT_EQ(s.skyRotation, 42);
  EXPECT_FALSE(s.hasCamera);
}

}  // namespace
}  // namespace mh
