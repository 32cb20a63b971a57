/*
 * Checks generated meshes directly from their vertex and index lists. The shape tests run once per
 * listed shape for validity, winding and normals, then compare the bounds of the same shapes with
 * fixed sizes. The height field tests build small grids whose slopes are known. Both groups rely
 * on one winding rule: the plain cross product of a front face's edges points away from the side
 * it is seen from.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/mesh.h"

namespace mh {
namespace {

class PrimitiveShapes : public ::testing::TestWithParam<MeshShape> {};

TEST_P(PrimitiveShapes, AreWellFormedWithUnitNormals) {
  const MeshData m = makeShape(GetParam());
  // Zero also divides by three, so an empty mesh would pass the remaining checks without this one.
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  for (const MeshVertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

// Back faces are culled, so every triangle must be counter-clockwise seen from outside (in the
// left-handed axes: its plain cross product points into the shape) and normals must point out.
TEST_P(PrimitiveShapes, FrontFacesAndNormalsPointOutward) {
  const MeshData m = makeShape(GetParam());
  // The plane lies at y = 0, so measured from the origin its outward directions would have no
  // height and the dot products would be zero. A point one unit below makes "outward" mean up.
  const Vec3 inside = GetParam() == MeshShape::Plane ? Vec3(0, -1, 0) : Vec3(0);
  int checked = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    const Vec3 cross = glm::cross(b - a, c - a);
    if (glm::length(cross) < 1e-7f) continue;  // a pole's sliver
    const Vec3 outward = (a + b + c) / 3.0f - inside;
    EXPECT_LT(glm::dot(cross, outward), 0) << "triangle " << t / 3;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  for (const MeshVertex& v : m.vertices) EXPECT_GE(glm::dot(v.normal, v.position - inside), -1e-5f);
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveShapes,
                         ::testing::Values(MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder,
                                           MeshShape::Cone, MeshShape::Plane));

TEST(PrimitiveShapes, FillTheUnitSizesTheComponentsAssume) {
  struct Case {
    MeshShape shape;
    Vec3 min, max;
  };
  const Case cases[] = {
      {MeshShape::Box, Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Sphere, Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Capsule, {-0.25f, -0.5f, -0.25f}, {0.25f, 0.5f, 0.25f}},
      {MeshShape::Cylinder, Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Cone, Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    const Bounds b = makeShape(c.shape).bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4f) << int(c.shape) << " axis " << axis;
      EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4f) << int(c.shape) << " axis " << axis;
    }
  }
}

TEST(HeightField, PutsSamplesOnTheGridWithSlopeNormals) {
  // A ramp rising one unit per unit along +X, flat along Z.
  const int columns = 4, rows = 3;
  std::vector<float> heights;
  for (int z = 0; z < rows; ++z)
    for (int x = 0; x < columns; ++x) heights.push_back(float(x) * 2);
  const MeshData m = makeHeightField(columns, rows, {2, 5}, heights);
  ASSERT_EQ(m.vertices.size(), size_t(columns * rows));
  EXPECT_EQ(m.indices.size(), size_t((columns - 1) * (rows - 1) * 6));
  // Samples are stored row by row: 2 * 4 + 3 = 11, the last one. Its place is x = 3 * 2, z = 2 *
  // 5, at height 3 * 2.
  const MeshVertex& v = m.vertices[2 * size_t(columns) + 3];  // row 2, column 3
  EXPECT_EQ(v.position, Vec3(6, 6, 10));
  // Heights gain 2 over each 2-unit cell, a slope of 1. Border vertices must give this normal too,
  // though they have a neighbour on one side only.
  const Vec3 expected = glm::normalize(Vec3(-1, 1, 0));
  for (const MeshVertex& s : m.vertices) EXPECT_NEAR(glm::dot(s.normal, expected), 1.0f, 1e-5f);
  // Seen from above, every triangle is a front face.
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    EXPECT_LT(glm::cross(b - a, c - a).y, 0);
  }
}

TEST(HeightField, RefusesTooFewOrMismatchedSamples) {
  // Three samples do match 1 x 3 here, so the refusal comes from the single column; the next call
  // has a valid grid but three samples for four.
  EXPECT_THROW(makeHeightField(1, 3, {1, 1}, {0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(makeHeightField(2, 2, {1, 1}, {0, 0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace mh
