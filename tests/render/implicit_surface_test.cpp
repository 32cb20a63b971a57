#include "engine/render/implicit_surface.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/skinned_mesh.h"

namespace mh {
namespace {

SurfacePrimitive sphere(Vec3 at, float r, int bone = 0) {
  SurfacePrimitive s;
  s.a = s.b = at;
  s.radiusA = s.radiusB = r;
  s.bone = bone;
  return s;
}

// Every edge shared by exactly two triangles, each wound the engine's way round (counter-clockwise
// from outside, so the plain cross product points inward in left-handed axes).
void expectClosedAndOutward(const MeshData& m) {
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  int inward = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const uint32_t* i = &m.indices[t];
    for (int k = 0; k < 3; ++k) ++edges[{std::min(i[k], i[(k + 1) % 3]), std::max(i[k], i[(k + 1) % 3])}];
    const Vec3 a = m.vertices[i[0]].position, b = m.vertices[i[1]].position, c = m.vertices[i[2]].position;
    inward += glm::dot(glm::cross(b - a, c - a), m.vertices[i[0]].normal) < 0;
  }
  for (const auto& [edge, uses] : edges) ASSERT_EQ(uses, 2);
  EXPECT_EQ(size_t(inward), m.indices.size() / 3);
}

TEST(ImplicitSurface, ASphereMeshesClosedOnItsRadiusWithNormalsFromTheField) {
  ImplicitSurface s;
  s.add(sphere(Vec3(1, 2, 3), 0.5f));
  SurfaceOptions o;
  o.cell = 0.05f;
  const SurfaceMesh m = s.polygonise(o);
  ASSERT_GT(m.mesh.indices.size(), 300u);
  for (const MeshVertex& v : m.mesh.vertices) {
    EXPECT_NEAR(glm::distance(v.position, Vec3(1, 2, 3)), 0.5f, 0.02f);
    EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position - Vec3(1, 2, 3))), 0.98f);
  }
  expectClosedAndOutward(m.mesh);
}

TEST(ImplicitSurface, SmoothUnionFillsTheJointAndTheBudgetCoarsensTheGrid) {
  ImplicitSurface s;
  s.add(sphere(Vec3(-0.3f, 0, 0), 0.3f));
  SurfacePrimitive right = sphere(Vec3(0.3f, 0, 0), 0.3f);
  right.blend = 0.2f;
  s.add(right);
  // Where the two spheres only touch, the blend has filled in a waist.
  EXPECT_LT(s.distance(Vec3(0, 0.05f, 0)), 0);
  EXPECT_NEAR(s.distance(Vec3(-0.3f, 0.8f, 0)), 0.5f, 1e-3f);  // far from the joint: plain distance

  SurfaceOptions o;
  o.cell = 0.01f;
  o.maxTriangles = 2000;
  const SurfaceMesh m = s.polygonise(o);
  EXPECT_LE(m.mesh.indices.size() / 3, 2000u);
  EXPECT_GT(m.mesh.indices.size() / 3, 1000u);  // coarsened only as far as needed
  EXPECT_GT(m.cell, 0.01f);
  expectClosedAndOutward(m.mesh);
}

TEST(ImplicitSurface, WeightsFollowTheNearestBonesAndSkinningBendsOnlyTheirPart) {
  // An arm of two segments: bone 0 from x = 0 to 1, bone 1 from 1 to 2.
  ImplicitSurface s;
  SurfacePrimitive upper, lower;
  upper.a = Vec3(0), upper.b = Vec3(1, 0, 0), upper.bone = 0;
  lower.a = Vec3(1, 0, 0), lower.b = Vec3(2, 0, 0), lower.bone = 1;
  upper.radiusA = upper.radiusB = lower.radiusA = lower.radiusB = 0.15f;
  lower.blend = 0.1f;
  s.add(upper);
  s.add(lower);
  SurfaceOptions o;
  o.cell = 0.04f;
  const SurfaceMesh m = s.polygonise(o);
  ASSERT_EQ(m.skin.size(), m.mesh.vertices.size());
  SkinnedMesh skinned{m.mesh, m.skin, {Mat4(1), glm::translate(Mat4(1), Vec3(-1, 0, 0))}};
  // Bend the lower bone 90 degrees about Y at the elbow.
  const std::vector<Mat4> bones = {
      Mat4(1), glm::translate(Mat4(1), Vec3(1, 0, 0)) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0))};
  MeshData posed;
  skinMesh(skinned, bones, posed);
  ASSERT_EQ(posed.indices, m.mesh.indices);
  int shared = 0;
  for (size_t i = 0; i < m.skin.size(); ++i) {
    const Vec3 rest = m.mesh.vertices[i].position;
    const float sum = m.skin[i].weights.x + m.skin[i].weights.y + m.skin[i].weights.z + m.skin[i].weights.w;
    EXPECT_NEAR(sum, 1, 1e-4f);
    if (rest.x < 0.6f) {
      EXPECT_NEAR(glm::distance(posed.vertices[i].position, rest), 0, 1e-4f);
    }
    if (rest.x > 1.6f) {
      // Carried round the elbow: x becomes -z.
      EXPECT_NEAR(posed.vertices[i].position.x, 1, 0.2f);
      EXPECT_NEAR(posed.vertices[i].position.z, -(rest.x - 1), 0.2f);
    }
    shared += std::abs(rest.x - 1) < 0.05f && m.skin[i].weights.y > 0.1f && m.skin[i].weights.x > 0.1f;
  }
  EXPECT_GT(shared, 4);  // the elbow bends smoothly rather than tearing
}

TEST(ImplicitSurface, NoPrimitivesGiveAnEmptyMesh) {
  EXPECT_TRUE(ImplicitSurface().polygonise({}).mesh.vertices.empty());
}

}  // namespace
}  // namespace mh
