/*
 * Splits generated land into chunks, builds their meshes at different detail levels and checks
 * that the pieces fit together. Chunk sizes and summed triangle areas show that the ground is
 * covered once. Vertices on a shared border are then collected from both neighbours and compared,
 * first for position and then for normals, since a difference there would show as a crack or a
 * lighting seam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/terrain.h"
#include "engine/render/terrain_chunks.h"

namespace mh {
namespace {

// The grid points at this object's own heights, so a copied Land would still refer to the
// original's vector. Keep the Land alive as long as its grid is in use.
struct Land {
  std::vector<float> heights;
  TerrainGrid grid;
  Land(int columns, int rows, float cell) : heights(generateHeights(3, columns, rows, cell, 9, 0.08f, 0)) {
    grid = {columns, rows, Vec2(cell), &heights};
  }
  float height(int x, int z) const { return heights[size_t(z) * size_t(grid.columns) + size_t(x)]; }
};

// The corners of every triangle's edge that lies on the line x = `edgeX` (world units), by z.
std::set<std::pair<float, float>> edgeVertices(const MeshData& m, float edgeX) {
  // A set ignores order and repeats, so two meshes may list the same border differently and still
  // compare equal. The tolerance applies only to picking the line; the stored z and height are
  // compared exactly.
  std::set<std::pair<float, float>> out;
  for (const MeshVertex& v : m.vertices)
    if (std::abs(v.position.x - edgeX) < 1e-4f) out.insert({v.position.z, v.position.y});
  return out;
}

// Adds up triangle areas as seen from above. Height is left out, so slopes don't enlarge the sum,
// and the absolute value makes it blind to winding, which needs its own check.
float area(const MeshData& m) {
  float sum = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               c = m.vertices[m.indices[i + 2]].position;
    const Vec2 u{b.x - a.x, b.z - a.z}, v{c.x - a.x, c.z - a.z};
    sum += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return sum;
}

TEST(TerrainChunks, CoverTheGridIncludingAShortLastRowAndColumn) {
  const Land land(41, 26, 2);  // 40 x 25 cells: chunks of 16, 16, 8 by 16, 9
  const auto chunks = splitTerrain(land.grid, 16);
  ASSERT_EQ(chunks.size(), 6u);
  int cells = 0;
  for (const TerrainChunk& c : chunks) {
    cells += c.cellsX * c.cellsZ;
    EXPECT_LE(c.bounds.min.y, c.bounds.max.y);
    EXPECT_EQ(c.bounds.min.x, float(c.x0) * 2);
    EXPECT_EQ(c.bounds.max.z, float(c.z0 + c.cellsZ) * 2);
  }
  EXPECT_EQ(cells, 40 * 25);
  // The last chunk must be the far corner, short both ways: 40 - 32 = 8 cells by 25 - 16 = 9.
  EXPECT_EQ(chunks.back().cellsX, 8);
  EXPECT_EQ(chunks.back().cellsZ, 9);
  const std::vector<float> few(3);
  EXPECT_THROW(splitTerrain({2, 2, Vec2(1), &few}), std::invalid_argument);
}

TEST(TerrainChunks, EveryLevelCoversItsChunkWithTrianglesOnTheSamples) {
  const Land land(33, 33, 1.5f);
  for (const TerrainChunk& chunk : splitTerrain(land.grid, 16))
    for (int level = 0; level < 4; ++level) {
      const MeshData m = makeTerrainChunk(land.grid, chunk, level);
      // No hole and no overlap: the triangles' ground areas add up to the chunk's.
      EXPECT_NEAR(area(m), float(chunk.cellsX * chunk.cellsZ) * 1.5f * 1.5f, 1e-2f) << "level " << level;
      for (const MeshVertex& v : m.vertices) {  // each vertex is a sample at its own height
        // Dividing by the cell size gives back the sample's index; rounding matters because a
        // quotient just under a whole number would otherwise be cut to the sample before.
        const int x = int(std::lround(v.position.x / 1.5f)), z = int(std::lround(v.position.z / 1.5f));
        EXPECT_FLOAT_EQ(v.position.y, land.height(x, z));
      }
      for (size_t i = 0; i < m.indices.size(); i += 3) {  // all face up
        const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        EXPECT_LT(glm::cross(b - a, c - a).y, 0) << "triangle " << i / 3 << " faces down at level " << level;
      }
    }
}

TEST(TerrainChunks, NeighboursAtDifferentLevelsShareTheirWholeEdge) {
  const Land land(33, 17, 2);  // two chunks side by side, meeting at x = 32
  const auto chunks = splitTerrain(land.grid, 16);
  ASSERT_EQ(chunks.size(), 2u);
  const auto fineEdge = edgeVertices(makeTerrainChunk(land.grid, chunks[0], 0), 32);
  ASSERT_EQ(fineEdge.size(), 17u);  // every sample of the edge
  for (int level = 0; level < 4; ++level) {
    const MeshData coarse = makeTerrainChunk(land.grid, chunks[1], level);
    // Even a coarse chunk keeps the full-detail border of 17 samples, so it can save vertices only
    // in its interior, as the next check expects.
    EXPECT_EQ(edgeVertices(coarse, 32), fineEdge) << "level " << level << " leaves a crack";
    if (level > 0) {
      EXPECT_LT(coarse.vertices.size(), makeTerrainChunk(land.grid, chunks[1], 0).vertices.size());
    }
  }
  // And across rows: the chunk below meets the one above on the same samples at z = 16 cells.
  const Land tall(17, 33, 2);
  const auto column = splitTerrain(tall.grid, 16);
  // The same collection as edgeVertices with the axes swapped: it picks by z and keeps x and
  // height.
  auto rowEdge = [&](const MeshData& m) {
    std::set<std::pair<float, float>> out;
    for (const MeshVertex& v : m.vertices)
      if (std::abs(v.position.z - 32) < 1e-4f) out.insert({v.position.x, v.position.y});
    return out;
  };
  EXPECT_EQ(rowEdge(makeTerrainChunk(tall.grid, column[0], 2)), rowEdge(makeTerrainChunk(tall.grid, column[1], 0)));
}

TEST(TerrainChunks, NormalsAgreeAcrossChunkEdges) {
  const Land land(33, 17, 2);
  const auto chunks = splitTerrain(land.grid, 16);
  std::map<std::pair<float, float>, Vec3> left;
  for (const MeshVertex& v : makeTerrainChunk(land.grid, chunks[0], 0).vertices)
    if (std::abs(v.position.x - 32) < 1e-4f) left[{v.position.x, v.position.z}] = v.normal;
  int shared = 0;
  // The lookup needs exactly equal coordinates, so both chunks must compute a shared sample's
  // position identically. A vertex without a partner is skipped here and shows up as a count below
  // 17.
  for (const MeshVertex& v : makeTerrainChunk(land.grid, chunks[1], 2).vertices)
    if (auto it = left.find({v.position.x, v.position.z}); it != left.end()) {
      EXPECT_LT(glm::length(it->second - v.normal), 1e-5f);
      ++shared;
    }
  EXPECT_EQ(shared, 17);
}

}  // namespace
}  // namespace mh
