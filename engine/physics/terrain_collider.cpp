/*
 * Turns height grids and triangle meshes into Bullet shapes and answers height queries. Each
 * makeShape() checks the component's data, puts a scaled copy into the ColliderState and builds a
 * shape that reads that copy instead of owning it. Height sampling reads the same copy, so edits
 * to the component show up only after a rebuild.
 */
#include "engine/physics/terrain_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal.h"

namespace mh {

std::unique_ptr<btCollisionShape> HeightFieldCollider::makeShape(Vec3 scale, ColliderState& state,
                                                                 std::string& error) const {
  if (columns < 2 || rows < 2) {
    error = "a height field needs at least 2 columns and 2 rows";
    return nullptr;
  }
  if (heights.size() != size_t(columns) * size_t(rows)) {
    error = "a height field of " + std::to_string(columns) + " x " + std::to_string(rows) + " needs " +
            std::to_string(size_t(columns) * size_t(rows)) + " heights, found " + std::to_string(heights.size());
    return nullptr;
  }
  // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes.
  if (!(cellSize.x > 0 && cellSize.y > 0) || !(scale.x > 0 && scale.z > 0)) {
    error = "a height field needs a positive cell size";
    return nullptr;
  }
  for (float h : heights)
    if (!std::isfinite(h)) {
      error = "a height field's heights must be finite numbers";
      return nullptr;
    }
  auto grid = std::make_unique<HeightGrid>();
  grid->columns = columns;
  grid->rows = rows;
  grid->cellX = cellSize.x * scale.x;
  grid->cellZ = cellSize.y * scale.z;
  grid->heightScale = scale.y;
  grid->heights.resize(heights.size());
  std::transform(heights.begin(), heights.end(), grid->heights.begin(), [&](float h) { return h * scale.y; });
  auto [lo, hi] = std::minmax_element(grid->heights.begin(), grid->heights.end());
  grid->minHeight = *lo;
  grid->maxHeight = *hi;
  // A flat field would have no height range; it gets 0.001, which the shape and placeObject() both
  // use.
  if (grid->maxHeight - grid->minHeight < 1e-3f) grid->maxHeight = grid->minHeight + 1e-3f;
  auto shape = std::make_unique<btHeightfieldTerrainShape>(columns, rows, grid->heights.data(), grid->minHeight,
                                                           grid->maxHeight, 1, false);
  // Heights already carry the vertical scale, so only the spacing is applied here.
  shape->setLocalScaling(btVector3(grid->cellX, 1, grid->cellZ));
  state.grid = std::move(grid);
  return shape;
}

Vec2 HeightFieldCollider::worldCellSize() const {
  ColliderState* s = state();
  return s && s->grid ? Vec2(s->grid->cellX, s->grid->cellZ) : cellSize;
}

std::optional<HeightFieldCollider::Sample> HeightFieldCollider::sample(float x, float z) const {
  ColliderState* s = state();
  if (!s || !s->grid) return std::nullopt;
  return sampleHeightGrid(*s->grid, x, z);
}

std::optional<HeightFieldCollider::Sample> sampleHeightGrid(const HeightGrid& g, float x, float z) {
  const float gx = (x - g.origin.x) / g.cellX;
  const float gz = (z - g.origin.z) / g.cellZ;
  if (!(gx >= 0 && gz >= 0 && gx <= float(g.columns - 1) && gz <= float(g.rows - 1))) return std::nullopt;
  // The far edge belongs to the last cell: with 5 columns, gx = 4 gives cx = 3 and fx = 1, so no
  // read goes past the grid.
  const int cx = std::min(int(gx), g.columns - 2);
  const int cz = std::min(int(gz), g.rows - 2);
  const float fx = gx - float(cx), fz = gz - float(cz);
  auto at = [&](int i, int j) { return g.heights[size_t(j) * size_t(g.columns) + size_t(i)]; };
  const float h00 = at(cx, cz), h10 = at(cx + 1, cz), h01 = at(cx, cz + 1), h11 = at(cx + 1, cz + 1);
  // Each cell is split along its (1,0)-(0,1) diagonal, as the collision shape is.
  float dx, dz, h;
  // Each triangle is measured from its own right-angled corner. With h00 = 0, h10 = 1, h01 = 2,
  // h11 = 5 and fx = fz = 0.75, the second branch gives 5 - 3 * 0.25 - 4 * 0.25 = 3.25.
  if (fx + fz <= 1) {
    dx = h10 - h00;
    dz = h01 - h00;
    h = h00 + dx * fx + dz * fz;
  } else {
    dx = h11 - h01;
    dz = h11 - h10;
    h = h11 - dx * (1 - fx) - dz * (1 - fz);
  }
  // dx and dz are rises per cell, so dividing by the cell size makes them slopes in world units.
  const Vec3 n = glm::normalize(Vec3(-dx / g.cellX, 1, -dz / g.cellZ));
  return HeightFieldCollider::Sample{g.origin.y + h, n};
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale, ColliderState& state, std::string& error) const {
  if (triangles.empty() || triangles.size() % 3 != 0) {
    error = "a mesh needs a whole number of triangles (three indices each), found " + std::to_string(triangles.size()) +
            " indices";
    return nullptr;
  }
  for (int32_t i : triangles)
    if (i < 0 || size_t(i) >= vertices.size()) {
      error = "a mesh index " + std::to_string(i) + " is outside its " + std::to_string(vertices.size()) + " vertices";
      return nullptr;
    }
  state.meshVertices.clear();
  for (Vec3 v : vertices) state.meshVertices.push_back(toBt(v * scale));
  state.meshIndices.assign(triangles.begin(), triangles.end());
  // Bullet keeps pointers into these two vectors, so they live in the state and must not change
  // while the shape is in use. The index checks above ensure that element 0 exists.
  state.meshArray = std::make_unique<btTriangleIndexVertexArray>(
      int(triangles.size() / 3), state.meshIndices.data(), int(3 * sizeof(int)), int(state.meshVertices.size()),
      state.meshVertices[0].m_floats, int(sizeof(btVector3)));
  return std::make_unique<btBvhTriangleMeshShape>(state.meshArray.get(), true);
}

}  // namespace mh
