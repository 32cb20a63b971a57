/*
 * Cuts a height grid into chunks and turns each into a triangle mesh at a chosen coarseness.
 * splitTerrain() checks the grid and records each chunk's cells and bounds; makeTerrainChunk()
 * does not check again, so it needs a chunk split from the same grid. ChunkBuilder hands out
 * vertex indices by sample position, and heights and normals are read from the whole grid, so a
 * border sample comes out the same in both chunks that use it.
 */
#include "engine/render/terrain_chunks.h"

#include <algorithm>
#include <stdexcept>

namespace mh {
namespace {

void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  // Counter-clockwise seen from above in the left-handed axes: the plain cross product points down.
  const Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
  // Callers may pass the corners in either order. For (0,0,0), (1,0,0), (1,0,1) the cross product
  // is (0,-1,0), so the order stays; the reverse order gives +1 and is swapped.
  if (glm::cross(pb - pa, pc - pa).y > 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// The chunk's vertices, made once per sample it uses.
class ChunkBuilder {
 public:
  ChunkBuilder(const TerrainGrid& grid, const TerrainChunk& chunk, float uvTile)
      : grid_(grid),
        chunk_(chunk),
        uvTile_(uvTile),
        index_(size_t(chunk.cellsX + 1) * size_t(chunk.cellsZ + 1), kNone) {}

  // The vertex of the sample at (x, z) relative to the chunk's first one.
  uint32_t vertex(int x, int z) {
    uint32_t& slot = index_[size_t(z) * size_t(chunk_.cellsX + 1) + size_t(x)];
    // A sample gets its vertex on first request, so triangles share vertices and samples skipped
    // at a coarse level add none.
    if (slot == kNone) {
      slot = uint32_t(mesh.vertices.size());
      mesh.vertices.push_back(heightFieldVertex(chunk_.x0 + x, chunk_.z0 + z));
    }
    return slot;
  }

  MeshData mesh;

 private:
  static constexpr uint32_t kNone = ~0u;

  // Normals from central differences over the whole grid, so they agree across chunk edges.
  MeshVertex heightFieldVertex(int x, int z) const {
    const int columns = grid_.columns, rows = grid_.rows;
    auto h = [&](int sx, int sz) {
      sx = std::clamp(sx, 0, columns - 1);
      sz = std::clamp(sz, 0, rows - 1);
      return (*grid_.heights)[size_t(sz) * size_t(columns) + size_t(sx)];
    };
    // The divisor is the distance really spanned: two cells inside the grid, but one at its
    // border, where one of the two samples is clamped back to x itself.
    const float dx =
        (h(x + 1, z) - h(x - 1, z)) / (float(std::min(x + 1, columns - 1) - std::max(x - 1, 0)) * grid_.cell.x);
    const float dz =
        (h(x, z + 1) - h(x, z - 1)) / (float(std::min(z + 1, rows - 1) - std::max(z - 1, 0)) * grid_.cell.y);
    const Vec3 p{float(x) * grid_.cell.x, h(x, z), float(z) * grid_.cell.y};
    // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz). Texture coordinates come from the
    // position in the terrain, not in the chunk, so the pattern runs on across chunk edges.
    return {p, glm::normalize(Vec3(-dx, 1, -dz)), Vec2(p.x, p.z) / uvTile_};
  }

  const TerrainGrid& grid_;
  const TerrainChunk& chunk_;
  float uvTile_;
  std::vector<uint32_t> index_;
};

}  // namespace

std::vector<TerrainChunk> splitTerrain(const TerrainGrid& grid, int chunkCells) {
  if (grid.columns < 2 || grid.rows < 2 || !grid.heights ||
      grid.heights->size() != size_t(grid.columns) * size_t(grid.rows) || chunkCells < 1)
    throw std::invalid_argument("terrain chunks need at least 2 x 2 samples and one height per sample");
  std::vector<TerrainChunk> chunks;
  for (int z0 = 0; z0 < grid.rows - 1; z0 += chunkCells)
    for (int x0 = 0; x0 < grid.columns - 1; x0 += chunkCells) {
      // The last chunk of a row or column takes what is left: 70 columns make 69 cells, so with 16
      // a chunk the last starts at 64 and is 5 cells wide.
      TerrainChunk c{x0, z0, std::min(chunkCells, grid.columns - 1 - x0), std::min(chunkCells, grid.rows - 1 - z0), {}};
      float low = (*grid.heights)[size_t(z0) * size_t(grid.columns) + size_t(x0)], high = low;
      // Both loops include the far border samples, which the neighbouring chunk uses as well;
      // without them the bounds could miss a peak on the edge.
      for (int z = z0; z <= z0 + c.cellsZ; ++z)
        for (int x = x0; x <= x0 + c.cellsX; ++x) {
          const float h = (*grid.heights)[size_t(z) * size_t(grid.columns) + size_t(x)];
          low = std::min(low, h), high = std::max(high, h);
        }
      c.bounds = {{float(x0) * grid.cell.x, low, float(z0) * grid.cell.y},
                  {float(x0 + c.cellsX) * grid.cell.x, high, float(z0 + c.cellsZ) * grid.cell.y}};
      chunks.push_back(c);
    }
  return chunks;
}

MeshData makeTerrainChunk(const TerrainGrid& grid, const TerrainChunk& chunk, int level, float uvTile) {
  // Level 3 asks for step 8. A chunk of 16 x 16 cells keeps it, while one 5 cells wide halves it
  // down to 1, since the cells must end exactly on the chunk's edge.
  int step = 1 << std::clamp(level, 0, 8);
  while (step > 1 && (chunk.cellsX % step || chunk.cellsZ % step)) step /= 2;
  ChunkBuilder b(grid, chunk, uvTile);
  for (int z = 0; z < chunk.cellsZ; z += step)
    for (int x = 0; x < chunk.cellsX; x += step) {
      const bool south = z == 0, north = z + step == chunk.cellsZ, west = x == 0, east = x + step == chunk.cellsX;
      // At step 1 even the edge cells already use every sample and have no middle sample to fan
      // from, so two triangles do.
      if (step == 1 || !(south || north || west || east)) {
        const uint32_t a = b.vertex(x, z), c = b.vertex(x + step, z + step);
        addTriangle(b.mesh, a, b.vertex(x + step, z), c);
        addTriangle(b.mesh, a, c, b.vertex(x, z + step));
        continue;
      }
      // A cell on the chunk's edge: a fan from its middle sample to its rim, whose sides on the
      // edge take every sample and whose inner sides only their ends.
      std::vector<uint32_t> rim;
      // Each side leaves out its end point, because the next side starts there. At step 4 a cell
      // in the south-west corner gives 4 + 1 + 1 + 4 = 10 rim vertices and so 10 triangles.
      auto side = [&](int fromX, int fromZ, int dx, int dz, bool full) {
        const int each = full ? 1 : step;
        for (int i = 0; i < step; i += each) rim.push_back(b.vertex(fromX + dx * i, fromZ + dz * i));
      };
      side(x, z, 1, 0, south);
      side(x + step, z, 0, 1, east);
      side(x + step, z + step, -1, 0, north);
      side(x, z + step, 0, -1, west);
      const uint32_t middle = b.vertex(x + step / 2, z + step / 2);
      for (size_t i = 0; i < rim.size(); ++i) addTriangle(b.mesh, middle, rim[i], rim[(i + 1) % rim.size()]);
    }
  // The mesh is a member of b, so a plain return would copy it.
  return std::move(b.mesh);
}

}  // namespace mh
