#pragma once
// Static terrain: a height field or a triangle mesh. Terrain never moves with a body; it follows its
// object's position and scale, and its data is read when physics first takes it in. After editing
// the data call rebuild().
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace mh {

// A grid of `columns` × `rows` heights, row by row (row 0 first, columns along +X, rows along +Z),
// with its first sample at the object's position. Heights are in world units before scaling; the
// object's rotation is not applied.
class HeightFieldCollider : public Collider {
 public:
  int32_t columns = 0;
  int32_t rows = 0;
  Vec2 cellSize{1, 1};  // spacing of samples along X and Z
  std::vector<float> heights;

  ShapeKind kind() const override { return ShapeKind::HeightField; }
  void rebuild() { ++revision_; }

  // Height of the surface at world (x, z) and its normal, from the data physics has taken in; empty
  // outside the grid or before physics has built it.
  struct Sample {
    float height;
    Vec3 normal;
  };
  std::optional<Sample> sample(float x, float z) const;
  // Spacing of samples in world units (after scaling).
  Vec2 worldCellSize() const;

  template <class D>
  static void describe(D& d) {
    d.field("columns", &HeightFieldCollider::columns)
        .field("rows", &HeightFieldCollider::rows)
        .field("cellSize", &HeightFieldCollider::cellSize)
        .field("heights", &HeightFieldCollider::heights)
        .field("isTrigger", &HeightFieldCollider::isTrigger);
  }

 protected:
  uint32_t revision() const override { return revision_; }
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, ColliderState& state, std::string& error) const override;

 private:
  uint32_t revision_ = 0;
};

// Triangles over `vertices` (in the object's space), three indices each.
class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<int32_t> triangles;

  ShapeKind kind() const override { return ShapeKind::Mesh; }
  void rebuild() { ++revision_; }

  template <class D>
  static void describe(D& d) {
    d.field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles)
        .field("isTrigger", &MeshCollider::isTrigger);
  }

 protected:
  uint32_t revision() const override { return revision_; }
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, ColliderState& state, std::string& error) const override;

 private:
  uint32_t revision_ = 0;
};

}  // namespace mh
