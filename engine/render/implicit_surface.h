#pragma once
// Smooth bodies from blended distance fields: round cones (capsules and tapering limbs) and
// ellipsoids joined by a smooth union, polygonised once by surface nets into a mesh whose normals
// come from the field's gradient. Each primitive belongs to a bone; a vertex is weighted to the
// bones of the primitives it lies near, so the mesh bends smoothly where limbs join the body.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace mh {

struct SurfacePrimitive {
  enum class Kind { RoundCone, Ellipsoid };
  Kind kind = Kind::RoundCone;
  // A round cone runs from `a` (radius `radiusA`) to `b` (radius `radiusB`); a = b is a sphere.
  Vec3 a{0}, b{0};
  float radiusA = 0.1f, radiusB = 0.1f;
  // An ellipsoid is centred on `a` with half-axes `radii`, turned by `rotation`.
  Vec3 radii{0.1f};
  Quat rotation{1, 0, 0, 0};
  // How far the smooth union reaches when this primitive joins what came before it.
  float blend = 0.05f;
  // Shaggy surface (a mane): noise of this height and lumps per unit pushed out of the surface.
  float roughness = 0, roughnessScale = 12;
  int bone = 0;
};

// A vertex's four strongest bones and their weights (summing to one).
struct SkinWeights {
  std::array<uint8_t, 4> bones{0, 0, 0, 0};
  Vec4 weights{1, 0, 0, 0};
};

struct SurfaceMesh {
  MeshData mesh;
  std::vector<SkinWeights> skin;  // by vertex
  float cell = 0;                 // the grid spacing it was built at
};

struct SurfaceOptions {
  float cell = 0.03f;       // grid spacing, before the budget coarsens it
  size_t maxTriangles = 0;  // 0: no limit; else the grid coarsens until the mesh fits
  // Texture coordinates of a vertex at `position` with unit `normal`.
  std::function<Vec2(Vec3 position, Vec3 normal)> uv;
};

class ImplicitSurface {
 public:
  void add(const SurfacePrimitive& p) { primitives_.push_back(p); }
  const std::vector<SurfacePrimitive>& primitives() const { return primitives_; }

  // Signed distance (approximately, for ellipsoids and blends): negative inside.
  float distance(Vec3 p) const;
  Vec3 normal(Vec3 p) const;
  // The mesh of the surface, outward facing; empty for a field with no primitives.
  SurfaceMesh polygonise(const SurfaceOptions& options) const;

  static float primitiveDistance(const SurfacePrimitive& s, Vec3 p);

 private:
  SurfaceMesh build(float cell, const SurfaceOptions& options) const;
  SkinWeights weigh(Vec3 p) const;
  std::vector<SurfacePrimitive> primitives_;
};

// Polynomial smooth minimum of two distances, blending within `k`.
float smoothMin(float a, float b, float k);

}  // namespace mh
