/*
 * Checks the calculations that trade picture detail for speed, and the noise behind the sky's
 * clouds, by calling plain functions without a world or a window. Tables fix the result for chosen
 * inputs, while loops over distances, shapes and pixels check properties that must hold between
 * neighbouring results. Detail level 0 is the finest, and higher numbers are coarser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/level_of_detail.h"
#include "engine/render/render_scale.h"
#include "engine/render/sky_clouds.h"

namespace mh {
namespace {

// Away from the camera the ratio of distance to radius decides: 20 / 3 is about 6.7 and stays at
// level 0, 40 / 3 is about 13.3 and gives 1, and 120 / 3 = 40 gives 2. The pebble's ratio is 119,
// yet it keeps level 0 because it is near.
TEST(LevelOfDetail, ShapesGetCoarserWithDistanceOverSizeButNeverNearTheCamera) {
  struct Case {
    float distance, radius;
    int level;
  } cases[] = {
      {0, 1, 0},    {11.9f, 0.1f, 0},               // a pebble at the player's feet keeps its full shape
      {20, 3, 0},   {40, 3, 1},       {120, 3, 2},  // a tree's crown: fine near, coarser far
      {20, 1, 1},   {60, 1, 2},                     // something a third the size drops sooner
      {5000, 0, 2},                                 // a zero radius does not divide by zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(shapeLevel(c.distance, c.radius), c.level) << c.distance << " m, radius " << c.radius;
  // Moving away never makes a thing finer.
  int last = 0;
  for (float d = 0; d < 300; d += 0.5f) {
    const int level = shapeLevel(d, 2);
    EXPECT_GE(level, last) << d;
    last = level;
  }
}

TEST(LevelOfDetail, EachRoundShapeLevelHasFewerVerticesAndKeepsItsSize) {
  for (MeshShape shape : {MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Cone}) {
    // Starts at the largest value so that level 0 passes its comparison; from then on each level
    // is held against the one before.
    size_t previous = std::numeric_limits<size_t>::max();
    const Bounds fine = makeShape(shape, 0).bounds();
    for (int level = 0; level < kShapeLevels; ++level) {
      const MeshData m = makeShape(shape, level);
      EXPECT_LT(m.vertices.size(), previous) << int(shape) << " level " << level;
      previous = m.vertices.size();
      const Bounds b = m.bounds();  // coarse levels still fill the fine one's box
      EXPECT_NEAR(b.max.y - b.min.y, fine.max.y - fine.min.y, 1e-4f);
      // A round outline with fewer sides can lose some width, so a tenth is allowed, whereas the
      // height has to match.
      EXPECT_GT(b.max.x - b.min.x, (fine.max.x - fine.min.x) * 0.9f);
    }
    EXPECT_EQ(makeShape(shape, 0).vertices.size(), makeShape(shape).vertices.size());
    // A level past the last one gives the coarsest shape instead of failing.
    EXPECT_EQ(makeShape(shape, 99).vertices.size(), makeShape(shape, kShapeLevels - 1).vertices.size());
  }
  EXPECT_EQ(makeShape(MeshShape::Box, 2).vertices.size(), makeBox().vertices.size());
}

TEST(LevelOfDetail, TerrainChunksDropLevelsWithDistance) {
  EXPECT_EQ(terrainLevel(0), 0);
  EXPECT_EQ(terrainLevel(39), 0);
  EXPECT_EQ(terrainLevel(60), 1);
  EXPECT_EQ(terrainLevel(500), kTerrainLevels - 1);
}

// Finite values are pulled into 0.5 to 1, so -3 gives 0.5. Infinities and NaN count as bad data
// and give 1, which is why -inf does not end at the lower bound.
TEST(RenderScale, StoredValuesAreClampedAndBadOnesGiveFullScale) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float stored, scale;
  } cases[] = {{1, 1},    {0.75f, 0.75f}, {0.5f, 0.5f}, {0.2f, 0.5f}, {-3, 0.5f},
               {0, 0.5f}, {1.5f, 1},      {nan, 1},     {inf, 1},     {-inf, 1}};
  for (const Case& c : cases) EXPECT_EQ(clampRenderScale(c.stored), c.scale) << c.stored;
}

TEST(RenderScale, TheSceneTargetIsTheWindowScaledAndNeverEmpty) {
  struct Case {
    int width, height;
    float scale;
    int sceneWidth, sceneHeight;
  } cases[] = {{1280, 720, 1, 1280, 720},   {1280, 720, 0.5f, 640, 360}, {1920, 1080, 0.75f, 1440, 810},
               {720, 1280, 0.6f, 432, 768}, {1279, 719, 0.5f, 640, 360}, {1, 1, 0.5f, 1, 1},
               {1280, 720, 0.1f, 640, 360}, {1280, 720, 7, 1280, 720}};
  // Sizes round to the nearest pixel: 1279 * 0.5 = 639.5 becomes 640. The scale is clamped first,
  // so 0.1 acts as 0.5 and 7 as 1.
  for (const Case& c : cases) {
    const SceneSize s = sceneSize(c.width, c.height, c.scale);
    EXPECT_EQ(s.width, c.sceneWidth) << c.width << "x" << c.height << " at " << c.scale;
    EXPECT_EQ(s.height, c.sceneHeight) << c.width << "x" << c.height << " at " << c.scale;
  }
}

TEST(SkyClouds, TheNoiseTilesSeamlesslyAndHasCloudsAndGaps) {
  constexpr int kSize = 64;
  const auto n = makeCloudNoise(kSize, 4);
  ASSERT_EQ(n.size(), size_t(kSize * kSize));
  EXPECT_EQ(n, makeCloudNoise(kSize, 4));
  auto at = [&](int x, int z) { return int(n[size_t(z) * kSize + size_t(x)]); };
  // Across the wrap the pattern goes on like inside the tile: no seam far steeper than its slopes.
  int steepest = 0, wrap = 0;
  for (int z = 0; z < kSize; ++z) {
    for (int x = 0; x + 1 < kSize; ++x) steepest = std::max(steepest, std::abs(at(x + 1, z) - at(x, z)));
    // Here z serves as the row for the left-right wrap and as the column for the top-bottom one,
    // so one loop covers both seams.
    wrap = std::max({wrap, std::abs(at(0, z) - at(kSize - 1, z)), std::abs(at(z, 0) - at(z, kSize - 1))});
  }
  EXPECT_LE(wrap, steepest * 2);
  int cloudy = 0, clear = 0;
  for (uint8_t v : n) cloudy += v > 160, clear += v < 110;
  // Integer division makes the bounds 81 and 409 of the 4096 pixels.
  EXPECT_GT(cloudy, kSize * kSize / 50);
  EXPECT_GT(clear, kSize * kSize / 10);
  EXPECT_THROW(makeCloudNoise(30, 4), std::invalid_argument);
}

}  // namespace
}  // namespace mh
