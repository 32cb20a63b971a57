#pragma once
// Triangle meshes made in code: the primitive shapes every scene object can show, and height-field
// terrain. Counter-clockwise triangles face outward (seen from outside, in the engine's left-handed
// axes: +X right, +Y up, +Z forward), normals are unit length.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace mh {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 centre() const { return (min + max) * 0.5f; }
  float radius() const { return glm::length(max - min) * 0.5f; }
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  Bounds bounds() const;
};

// The primitive shapes, each centred on the origin and one unit across (a sphere of diameter 1, a
// capsule and cylinder one unit tall along Y, a plane 1 x 1 in XZ facing up, a cone with its base at
// y = -0.5 and its tip at +0.5).
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Cone, Plane };

MeshData makeBox();
MeshData makeSphere(int slices = 16, int stacks = 10);
// `radius` of the caps relative to the unit height (0.25 gives a capsule twice as tall as wide).
MeshData makeCapsule(float radius = 0.25f, int slices = 16, int capStacks = 4);
MeshData makeCylinder(int slices = 16);
MeshData makeCone(int slices = 16);
MeshData makePlane(int divisions = 1);
MeshData makeShape(MeshShape shape);

// A grid of columns x rows heights (row by row, columns along +X, rows along +Z), its first
// sample at the origin, samples `cell` apart; texture coordinates repeat once per `uvTile` units.
MeshData makeHeightField(int columns, int rows, Vec2 cell, const std::vector<float>& heights, float uvTile = 4);

}  // namespace mh

MH_ENUM_NAMES(mh::MeshShape, "Box", "Sphere", "Capsule", "Cylinder", "Cone", "Plane");
