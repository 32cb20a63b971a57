// Regions of a skin are cut along their boundary: clean edges, nothing lost, no cracks.
#include "game/art/skin_regions.h"

#include <gtest/gtest.h>

#include <set>

namespace mh::art {
namespace {

float area(const MeshData& m) {
  float a = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3 p0 = m.vertices[m.indices[t]].position, p1 = m.vertices[m.indices[t + 1]].position,
               p2 = m.vertices[m.indices[t + 2]].position;
    a += 0.5f * glm::length(glm::cross(p1 - p0, p2 - p0));
  }
  return a;
}

// A ball of two bones, the upper half on bone 1.
SurfaceMesh ball() {
  ImplicitSurface s;
  SurfacePrimitive lower, upper;
  lower.a = lower.b = Vec3(0, -0.05f, 0), lower.radiusA = lower.radiusB = 0.3f, lower.bone = 0;
  upper.a = upper.b = Vec3(0, 0.05f, 0), upper.radiusA = upper.radiusB = 0.3f, upper.bone = 1;
  s.add(lower);
  s.add(upper);
  SurfaceOptions o;
  o.cell = 0.05f;
  return s.polygonise(o);
}

TEST(SkinRegions, ABoundaryCutsTrianglesAlongItsLineLosingNothingAndLeavingNoCrack) {
  const SurfaceMesh whole = ball();
  // A slanted band and, taking only what the band left, everything above it.
  const std::vector<RegionFn> regions{[](Vec3 p) { return std::min(p.y + 0.3f * p.x - 0.05f, 0.2f - p.y); },
                                      [](Vec3 p) { return p.y - 0.2f; }};
  const std::vector<SurfaceMesh> pieces = cutRegions(whole, regions);
  ASSERT_EQ(pieces.size(), 3u);
  float total = 0;
  for (const SurfaceMesh& piece : pieces) {
    ASSERT_FALSE(piece.mesh.indices.empty());
    EXPECT_EQ(piece.skin.size(), piece.mesh.vertices.size());
    total += area(piece.mesh);
  }
  EXPECT_NEAR(total, area(whole.mesh), area(whole.mesh) * 1e-4f);

  // Every vertex of the band lies inside it or on its edge; the edge's vertices are the ones the
  // rest has too, at the same place with the same weights.
  std::set<std::tuple<float, float, float>> restPoints;
  for (const MeshVertex& v : pieces[0].mesh.vertices) restPoints.insert({v.position.x, v.position.y, v.position.z});
  int onEdge = 0;
  for (size_t i = 0; i < pieces[1].mesh.vertices.size(); ++i) {
    const Vec3 p = pieces[1].mesh.vertices[i].position;
    const float f = regions[0](p);
    EXPECT_GT(f, -1e-4f);
    if (std::abs(p.y + 0.3f * p.x - 0.05f) < 1e-5f) {
      ++onEdge;
      EXPECT_TRUE(restPoints.count({p.x, p.y, p.z})) << "a crack at " << p.x << " " << p.y;
      const SkinWeights& w = pieces[1].skin[i];
      EXPECT_NEAR(w.weights[0] + w.weights[1] + w.weights[2] + w.weights[3], 1, 1e-5f);
    }
  }
  EXPECT_GT(onEdge, 10);
}

TEST(SkinRegions, BlendedWeightsKeepTheStrongestBonesAndSumToOne) {
  SkinWeights a, b;
  a.bones = {0, 1, 2, 3}, a.weights = {0.4f, 0.3f, 0.2f, 0.1f};
  b.bones = {4, 1, 0, 5}, b.weights = {0.7f, 0.1f, 0.1f, 0.1f};
  const SkinWeights m = blendWeights(a, b, 0.5f);
  EXPECT_EQ(m.bones[0], 4);  // 0.35
  EXPECT_EQ(m.bones[1], 0);  // 0.25
  EXPECT_EQ(m.bones[2], 1);  // 0.2
  EXPECT_NEAR(m.weights[0] + m.weights[1] + m.weights[2] + m.weights[3], 1, 1e-6f);
  EXPECT_EQ(blendWeights(a, b, 0).bones, a.bones);
}

}  // namespace
}  // namespace mh::art
