// Where the sun's shadow cascades look: each box keeps its texel grid fixed in the world however
// the camera moves (or shadow edges would crawl), the coarse coordinates the lit shader derives
// from the fine ones land where the coarse box puts them, and only casters whose shadow may be read
// from the coarse cascade are kept for it.
#include "engine/render/shadow_cascades.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mh {
namespace {

const Vec3 kSun = glm::normalize(Vec3(0.3f, -1, 0.6f));

// A point's place in a cascade's map, in texels from its corner.
Vec2 texelOf(const ShadowCascades& c, size_t cascade, Vec3 p) {
  return (Vec2(c.viewProjection[cascade] * Vec4(p, 1)) * 0.5f + 0.5f) * float(ShadowCascades::kSize);
}

TEST(ShadowCascades, TexelGridsStayFixedInTheWorldAsTheCameraMoves) {
  const ShadowCascades start = fitShadowCascades({0, 3, 0}, {0, 0, 1}, kSun);
  const Vec3 points[] = {{0, 0, 8}, {3.3f, 1.7f, 14.2f}, {-6, 0.4f, 30}};
  struct Move {
    const char* what;
    Vec3 position, forward;
  } moves[] = {
      {"a hair forward", {0, 3, 0.013f}, {0, 0, 1}},
      {"a step aside and up", {0.71f, 3.29f, 0.4f}, {0, 0, 1}},
      {"turned a little", {0.2f, 3, 0.1f}, glm::normalize(Vec3(0.1f, -0.05f, 1))},
  };
  for (const Move& m : moves) {
    const ShadowCascades moved = fitShadowCascades(m.position, m.forward, kSun);
    for (size_t cascade = 0; cascade < 2; ++cascade)
      for (const Vec3& p : points) {
        const Vec2 shift = texelOf(moved, cascade, p) - texelOf(start, cascade, p);
        EXPECT_NEAR(shift.x, std::round(shift.x), 0.01f) << m.what << ", cascade " << cascade;
        EXPECT_NEAR(shift.y, std::round(shift.y), 0.01f) << m.what << ", cascade " << cascade;
      }
  }
}

TEST(ShadowCascades, TheFineBoxHoldsTheNearGroundAndTheCoarseOneFollowsFromIt) {
  const ShadowCascades c = fitShadowCascades({5, 3, -2}, glm::normalize(Vec3(1, -0.2f, 1)), kSun);
  auto inside = [&](size_t cascade, Vec3 p) {
    const Vec2 at(c.viewProjection[cascade] * Vec4(p, 1));
    return std::abs(at.x) < 1 && std::abs(at.y) < 1;
  };
  const Vec3 underCamera{5, 0, -2}, ahead{12, 0, 5}, far{38, 0, 31};
  EXPECT_TRUE(inside(0, underCamera));
  EXPECT_TRUE(inside(0, ahead));
  EXPECT_FALSE(inside(0, far));
  EXPECT_TRUE(inside(1, far));
  for (const Vec3& p : {underCamera, ahead, far}) {
    const Vec3 fine = Vec3(c.viewProjection[0] * Vec4(p, 1)) * 0.5f + 0.5f;
    const Vec3 coarse = Vec3(c.viewProjection[1] * Vec4(p, 1)) * 0.5f + 0.5f;
    const Vec2 derived = Vec2(fine) * c.coarseScale + c.coarseOffset;
    EXPECT_NEAR(derived.x, coarse.x, 1e-5f);
    EXPECT_NEAR(derived.y, coarse.y, 1e-5f);
    EXPECT_NEAR(fine.z, coarse.z, 1e-5f) << "one depth for both, so one biased depth serves either";
  }
}

TEST(ShadowCascades, OnlyCastersWhoseShadowCanBeReadFromTheCoarseCascadeAreKeptForIt) {
  const ShadowCascades c = fitShadowCascades({0, 3, 0}, {0, 0, 1}, kSun);
  // The fine box's centre in the world, on the ground: along the light from any point of its axis.
  const Mat4 toWorld = glm::inverse(c.viewProjection[0]);
  const Vec3 centre(toWorld * Vec4(0, 0, 0, 1));
  const Vec3 edge(toWorld * Vec4(0.995f, 0, 0, 1));
  struct Case {
    const char* what;
    Vec3 at;
    float radius;
    bool within;
  } cases[] = {
      {"small, in the middle", centre, 1, true},
      {"as wide as the box", centre, ShadowCascades::kReach[0], false},
      {"small, at the edge", edge, 0.2f, false},
      {"the middle moved along the light", centre - kSun * 20.0f, 1, true},
  };
  for (const Case& k : cases) EXPECT_EQ(shadowWithinFineCascade(c, k.at, k.radius), k.within) << k.what;
}

}  // namespace
}  // namespace mh
