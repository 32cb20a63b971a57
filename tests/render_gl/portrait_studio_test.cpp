// The portrait pass on a real GL context (Mesa's software renderer under a virtual X server): the
// pictures it draws, how the window's textures resolve a name to them, and the kinds' portraits.
#include "engine/render/portrait_studio.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/model.h"
#include "engine/core/world.h"
#include "engine/render/gl_textures.h"
#include "engine/render/model_look.h"
#include "engine/render/textures.h"
#include "game/art/creature_models.h"
#include "game/art/kind_portraits.h"
#include "game/art/register.h"
#include "tests/render_gl/gl_context.h"

namespace mh {
namespace {

struct Texels {
  int size = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4]; }
  int alpha(int x, int y) const { return at(x, y)[3]; }
  // Pixels (rows from the top) that pass `test`.
  template <class Test>
  std::vector<Vec2> where(Test test) const {
    std::vector<Vec2> out;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (test(at(x, y))) out.emplace_back(x, y);
    return out;
  }
};

Texels read(GLuint texture, int size) {
  Texels t{size, std::vector<uint8_t>(size_t(size) * size_t(size) * 4)};
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  return t;
}

Vec2 mean(const std::vector<Vec2>& points) {
  Vec2 sum(0);
  for (Vec2 p : points) sum += p;
  return points.empty() ? sum : sum / float(points.size());
}

// A stool: a wide red seat on a narrow blue leg, so up and down can be told apart in a picture.
void registerStool(float seatWidth = 1.6f) {
  Model model;
  model.name = "Stool";
  model.skeleton.addBone("Root");
  ModelRegistry::global().add(std::move(model));
  ModelLook look;
  look.name = "Stool";
  look.parts.push_back({0, MeshShape::Box, {0, 1, 0}, {1, 0, 0, 0}, {seatWidth, 0.3f, seatWidth}, "StoolSeat"});
  look.parts.push_back({0, MeshShape::Box, {0, 0.4f, 0}, {1, 0, 0, 0}, {0.25f, 0.8f, 0.25f}, "StoolLeg"});
  look.materials = {{"StoolSeat", {0.9f, 0.1f, 0.1f, 1}, ""}, {"StoolLeg", {0.1f, 0.2f, 0.9f, 1}, ""}};
  look.boundingRadius = 2;
  ModelLooks::global().add(std::move(look));
}

PortraitShot stoolShot(int size = 64) {
  PortraitShot shot;
  shot.model = "Stool";
  shot.eye = {0, 1.5f, 5};
  shot.target = {0, 0.7f, 0};
  shot.size = size;
  return shot;
}

bool red(const uint8_t* p) { return p[3] > 200 && p[0] > p[2] + 40; }
bool blue(const uint8_t* p) { return p[3] > 200 && p[2] > p[0] + 40; }

class PortraitStudioTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl.error();
    registerStool();
  }
  test::GlContext gl;
};

TEST_F(PortraitStudioTest, DrawsTheModelUprightFittedAndClearAroundIt) {
  PortraitStudio studio;
  const GLuint texture = studio.render("StoolIcon", stoolShot());
  ASSERT_NE(texture, 0u);
  const Texels t = read(texture, 64);
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) EXPECT_EQ(t.alpha(x, y), 0) << x << "," << y;
  const auto seat = t.where(red), leg = t.where(blue);
  ASSERT_GT(seat.size(), 200u);
  ASSERT_GT(leg.size(), 20u);
  EXPECT_LT(mean(seat).y + 8, mean(leg).y) << "the seat is drawn above the leg: rows run from the top";
  // Fitted: the seat spans nearly the whole width, within the margin, and sits in the middle.
  float left = 64, right = 0;
  for (Vec2 p : seat) left = std::min(left, p.x), right = std::max(right, p.x);
  EXPECT_LT(left, 64 * 0.12f);
  EXPECT_GT(right, 64 * 0.88f);
  EXPECT_NEAR(mean(seat).x, 31.5f, 2);
}

TEST_F(PortraitStudioTest, AnUnknownModelOrOneOutOfViewGivesNoPortrait) {
  PortraitStudio studio;
  PortraitShot shot = stoolShot();
  shot.model = "NoSuchModel";
  EXPECT_EQ(studio.render("NoneIcon", shot), 0u);
  shot = stoolShot();
  shot.target = shot.eye + Vec3(0, 0, 1);  // looking away
  EXPECT_EQ(studio.render("AwayIcon", shot), 0u);
  EXPECT_EQ(studio.drawn(), 0);
}

TEST_F(PortraitStudioTest, ANameResolvesToItsPortraitFromTheFrameAfterItIsFirstAskedFor) {
  World world;
  Textures& textures = world.system<Textures>();
  textures.add("StoolIcon", TextureImage(4, 4));  // the drawn stand-in
  textures.add("OtherIcon", TextureImage(4, 4));
  PortraitShots shots;
  shots.add("StoolIcon", stoolShot());
  shots.add("OtherIcon", stoolShot());
  GlTextures window;
  PortraitStudio studio;

  window.sync(textures);  // uploading every picture ahead asks for none
  studio.serve(window, 1, shots);
  EXPECT_EQ(studio.drawn(), 0);

  const GLuint drawn = window.get(textures, "StoolIcon");
  studio.serve(window, 1, shots);
  EXPECT_EQ(studio.drawn(), 1) << "only the portrait asked for is drawn";
  const GLuint portrait = window.get(textures, "StoolIcon");
  EXPECT_NE(portrait, drawn);
  EXPECT_EQ(portrait, studio.render("StoolIcon", stoolShot()));
  EXPECT_EQ(read(portrait, 64).where(red).empty(), false);

  studio.serve(window, 2, shots);  // a new scene with the same models: nothing drawn again
  EXPECT_EQ(studio.drawn(), 1);

  registerStool(0.8f);  // the model is replaced: the next scene draws it anew
  studio.serve(window, 2, shots);
  EXPECT_EQ(studio.drawn(), 1);
  studio.serve(window, 3, shots);
  EXPECT_EQ(studio.drawn(), 2);
  EXPECT_EQ(window.get(textures, "StoolIcon"), portrait) << "drawn again into the same texture";
}

// Every creature's portrait as the game registers it: something of the creature, centred, clear
// corners, and neither a speck nor a picture filled to its edges.
TEST_F(PortraitStudioTest, EveryCreatureHasAPortraitThatFillsItsIcon) {
  art::registerGameArt();  // the models and the textures their coats use
  PortraitStudio studio;
  for (const std::string& model : art::creatureModelNames()) {
    SCOPED_TRACE(model);
    const PortraitShot shot = art::kindPortrait(model);
    const GLuint texture = studio.render(model + "Icon", shot);
    ASSERT_NE(texture, 0u);
    const Texels t = read(texture, shot.size);
    const int n = shot.size - 1;
    EXPECT_EQ(t.alpha(0, 0) + t.alpha(n, 0) + t.alpha(0, n) + t.alpha(n, n), 0);
    const auto solid = t.where([](const uint8_t* p) { return p[3] > 200; });
    const float share = float(solid.size()) / float(shot.size * shot.size);
    EXPECT_GT(share, 0.15f);
    EXPECT_LT(share, 0.8f);
    const Vec2 centre = mean(solid);
    EXPECT_NEAR(centre.x, shot.size / 2.0f, shot.size * 0.15f);
    EXPECT_NEAR(centre.y, shot.size / 2.0f, shot.size * 0.15f);
  }
}

}  // namespace
}  // namespace mh
