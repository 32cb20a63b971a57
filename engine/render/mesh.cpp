/*
 * Builds the primitive shapes and height-field terrain as indexed triangle lists. Each maker
 * stores vertices before joining them by index, because addTriangle() reads the stored normals to
 * settle the winding. Spheres, capsules and the sides of cylinders and cones are rings handed to
 * addLathe(), with addDisc() closing flat ends; boxes, planes and terrain lay out their own quads.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mh {
namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a triangle, ordered so it is counter-clockwise seen from the side its vertices' normals
// point to. In left-handed axes that means the plain cross product points the other way.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
  const Vec3 n = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
  // For an upward face with corners (0,0,0), (1,0,0), (1,0,1) the cross product is (0,-1,0), so
  // the dot is negative and the order stands; with the last two exchanged it is positive and they
  // are swapped back.
  if (glm::dot(glm::cross(pb - pa, pc - pa), n) > 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners must go round the edge, since the split runs along a-c; each half settles its own
// winding.
void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  addTriangle(m, a, b, c);
  addTriangle(m, a, c, d);
}

uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  // Normalised here, so callers may pass a normal of any length but zero.
  m.vertices.push_back({p, glm::normalize(n), uv});
  return uint32_t(m.vertices.size() - 1);
}

// A surface of revolution about Y through the given (radius, height, normal) rings; rings with a
// radius of 0 are poles.
struct Ring {
  float radius;
  float y;
  Vec2 normal;  // (outward, up) in the ring's plane
  float v;
};

// Each ring gets slices + 1 vertices: the last repeats the first position with u = 1 instead of 0,
// so the texture does not run backwards across the seam.
void addLathe(MeshData& m, const std::vector<Ring>& rings, int slices) {
  const uint32_t base = uint32_t(m.vertices.size());
  for (const Ring& r : rings)
    for (int s = 0; s <= slices; ++s) {
      const float a = 2 * kPi * float(s) / float(slices);
      const Vec3 dir{std::sin(a), 0, std::cos(a)};
      addVertex(m, dir * r.radius + Vec3(0, r.y, 0), dir * r.normal.x + Vec3(0, r.normal.y, 0),
                {float(s) / float(slices), r.v});
    }
  const uint32_t row = uint32_t(slices + 1);
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int s = 0; s < slices; ++s) {
      // With 16 slices a row is 17 vertices, so ring 1, slice 3 gives a = 20, b = 21, c = 38, d =
      // 37, counted from the base.
      const uint32_t a = base + uint32_t(i) * row + uint32_t(s), b = a + 1, c = a + row + 1, d = a + row;
      // A pole's vertices all coincide, so half of each quad there would have no area and is left
      // out.
      if (rings[i].radius == 0)
        addTriangle(m, a, c, d);
      else if (rings[i + 1].radius == 0)
        addTriangle(m, a, b, c);
      else
        addQuad(m, a, b, c, d);
    }
}

void addDisc(MeshData& m, float y, float radius, float normalY, int slices) {
  const uint32_t centre = addVertex(m, {0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
  for (int s = 0; s <= slices; ++s) {
    const float a = 2 * kPi * float(s) / float(slices);
    addVertex(m, {std::sin(a) * radius, y, std::cos(a) * radius}, {0, normalY, 0},
              {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  // The rim repeats its first point too, so the fan closes without wrapping the index.
  for (int s = 0; s < slices; ++s) addTriangle(m, centre, centre + 1 + uint32_t(s), centre + 2 + uint32_t(s));
}

}  // namespace

Bounds MeshData::bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex, not zero, keeps the box from stretching to the origin.
  Bounds b{vertices[0].position, vertices[0].position};
  for (const MeshVertex& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

MeshData makeBox() {
  MeshData m;
  const Vec3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      const Vec3 n = axes[axis] * sign;
      // The other two axes, taken in cyclic order, span the face. Faces share no vertices, so each
      // keeps a flat normal: 24 vertices in all.
      const Vec3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
      const Vec3 c = n * 0.5f;
      const uint32_t a = addVertex(m, c - u - v, n, {0, 0});
      addVertex(m, c + u - v, n, {1, 0});
      addVertex(m, c + u + v, n, {1, 1});
      addVertex(m, c - u + v, n, {0, 1});
      addQuad(m, a, a + 1, a + 2, a + 3);
    }
  return m;
}

MeshData makeSphere(int slices, int stacks) {
  std::vector<Ring> rings;
  for (int i = 0; i <= stacks; ++i) {
    const float phi = kPi * float(i) / float(stacks) - kPi / 2;  // -90 .. 90 degrees
    // Set to exactly 0 at the ends, because the float cosine of 90 degrees need not be and
    // addLathe() tests for an exact 0.
    const float r = i == 0 || i == stacks ? 0 : std::cos(phi) * 0.5f;
    rings.push_back({r, std::sin(phi) * 0.5f, {std::cos(phi), std::sin(phi)}, float(i) / float(stacks)});
  }
  MeshData m;
  addLathe(m, rings, slices);
  return m;
}

MeshData makeCapsule(float radius, int slices, int capStacks) {
  if (radius <= 0 || radius > 0.5f) throw std::invalid_argument("capsule radius must be in (0, 0.5]");
  // At radius 0.25 this is 0.25, putting the two equators at y = -0.25 and 0.25; the band
  // addLathe() stretches between them is the straight side.
  const float half = 0.5f - radius;  // half the straight part
  std::vector<Ring> rings;
  for (int i = 0; i <= capStacks; ++i) {  // bottom cap, pole first
    const float phi = -kPi / 2 + kPi / 2 * float(i) / float(capStacks);
    rings.push_back(
        {i == 0 ? 0 : std::cos(phi) * radius, -half + std::sin(phi) * radius, {std::cos(phi), std::sin(phi)}, 0});
  }
  for (int i = 0; i <= capStacks; ++i) {  // top cap, equator first
    const float phi = kPi / 2 * float(i) / float(capStacks);
    rings.push_back({i == capStacks ? 0 : std::cos(phi) * radius,
                     half + std::sin(phi) * radius,
                     {std::cos(phi), std::sin(phi)},
                     1});
  }
  // Height sets v, from 0 at the bottom pole to 1 at the top, replacing the placeholders above.
  for (Ring& r : rings) r.v = r.y + 0.5f;
  MeshData m;
  addLathe(m, rings, slices);
  return m;
}

MeshData makeCylinder(int slices) {
  MeshData m;
  addLathe(m, {{0.5f, -0.5f, {1, 0}, 0}, {0.5f, 0.5f, {1, 0}, 1}}, slices);
  addDisc(m, 0.5f, 0.5f, 1, slices);
  addDisc(m, -0.5f, 0.5f, -1, slices);
  return m;
}

MeshData makeCone(int slices) {
  // The side's normal leans up by the slope: for radius 0.5 over height 1, (1, 0.5) normalised.
  const Vec2 n = glm::normalize(Vec2(1, 0.5f));
  MeshData m;
  // The tip is a ring of radius 0, so it has a slanted normal for each slice direction.
  addLathe(m, {{0.5f, -0.5f, n, 0}, {0, 0.5f, n, 1}}, slices);
  addDisc(m, -0.5f, 0.5f, -1, slices);
  return m;
}

MeshData makePlane(int divisions) {
  MeshData m;
  const int n = divisions < 1 ? 1 : divisions;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      const float u = float(x) / float(n), v = float(z) / float(n);
      addVertex(m, {u - 0.5f, 0, v - 0.5f}, kUp, {u, v});
    }
  const uint32_t row = uint32_t(n + 1);
  for (uint32_t z = 0; z < uint32_t(n); ++z)
    for (uint32_t x = 0; x < uint32_t(n); ++x) {
      const uint32_t a = z * row + x;
      addQuad(m, a, a + 1, a + row + 1, a + row);
    }
  return m;
}

MeshData makeShape(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box: return makeBox();
    case MeshShape::Sphere: return makeSphere();
    case MeshShape::Capsule: return makeCapsule();
    case MeshShape::Cylinder: return makeCylinder();
    case MeshShape::Cone: return makeCone();
    case MeshShape::Plane: return makePlane();
  }
  throw std::invalid_argument("unknown mesh shape");
}

MeshData makeHeightField(int columns, int rows, Vec2 cell, const std::vector<float>& heights, float uvTile) {
  // Negative sizes are caught before the casts to size_t, and two samples each way keep the index
  // spans below above zero.
  if (columns < 2 || rows < 2 || heights.size() != size_t(columns) * size_t(rows))
    throw std::invalid_argument("height field needs at least 2 x 2 samples and one height per sample");
  auto h = [&](int x, int z) {
    x = std::clamp(x, 0, columns - 1);
    z = std::clamp(z, 0, rows - 1);
    return heights[size_t(z) * size_t(columns) + size_t(x)];
  };
  MeshData m;
  m.vertices.reserve(size_t(columns) * size_t(rows));
  for (int z = 0; z < rows; ++z)
    for (int x = 0; x < columns; ++x) {
      // Central differences; edges fall back to one-sided ones through the clamp.
      const float dx =
          (h(x + 1, z) - h(x - 1, z)) / (float(std::min(x + 1, columns - 1) - std::max(x - 1, 0)) * cell.x);
      // For heights 0, 1, 4 spaced 2 apart, the middle slope is 4 / 4 = 1 and the first,
      // one-sided, is 1 / 2 = 0.5.
      const float dz = (h(x, z + 1) - h(x, z - 1)) / (float(std::min(z + 1, rows - 1) - std::max(z - 1, 0)) * cell.y);
      const Vec3 p{float(x) * cell.x, h(x, z), float(z) * cell.y};
      addVertex(m, p, {-dx, 1, -dz}, Vec2(p.x, p.z) / uvTile);
    }
  const uint32_t row = uint32_t(columns);
  for (uint32_t z = 0; z + 1 < uint32_t(rows); ++z)
    for (uint32_t x = 0; x + 1 < uint32_t(columns); ++x) {
      const uint32_t a = z * row + x;
      addQuad(m, a, a + 1, a + row + 1, a + row);
    }
  return m;
}

}  // namespace mh
