#include "engine/render/implicit_surface.h"

#include <algorithm>
#include <cmath>

namespace mh {
namespace {

constexpr float kFar = 1e6f;

// Smooth 3D value noise in 0..1, one lattice cell per unit.
float hash3(int x, int y, int z) {
  uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(z) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffffffu) / float(0xffffff);
}

float noise3(Vec3 p) {
  const Vec3 f = glm::floor(p);
  const Vec3 t = p - f;
  const Vec3 s = t * t * (3.0f - 2.0f * t);
  const int x = int(f.x), y = int(f.y), z = int(f.z);
  auto lerp = [](float a, float b, float w) { return a + (b - a) * w; };
  const float x00 = lerp(hash3(x, y, z), hash3(x + 1, y, z), s.x);
  const float x10 = lerp(hash3(x, y + 1, z), hash3(x + 1, y + 1, z), s.x);
  const float x01 = lerp(hash3(x, y, z + 1), hash3(x + 1, y, z + 1), s.x);
  const float x11 = lerp(hash3(x, y + 1, z + 1), hash3(x + 1, y + 1, z + 1), s.x);
  return lerp(lerp(x00, x10, s.y), lerp(x01, x11, s.y), s.z);
}

float roundCone(Vec3 p, Vec3 a, Vec3 b, float ra, float rb) {
  // The exact distance to the hull of two spheres.
  const Vec3 ba = b - a;
  const float l2 = glm::dot(ba, ba);
  if (l2 < 1e-10f) return glm::length(p - a) - std::max(ra, rb);
  const float rr = ra - rb, a2 = l2 - rr * rr, il2 = 1.0f / l2;
  const Vec3 pa = p - a;
  const float y = glm::dot(pa, ba), z = y - l2;
  const Vec3 xv = pa * l2 - ba * y;
  const float x2 = glm::dot(xv, xv), y2 = y * y * l2, z2 = z * z * l2;
  const float k = (rr > 0 ? 1.0f : -1.0f) * rr * rr * x2;
  if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
  if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
}

float ellipsoid(Vec3 p, Vec3 r) {
  // A bound that is exact on the surface and close near it, which is all the mesher needs.
  const float k0 = glm::length(p / r), k1 = glm::length(p / (r * r));
  return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min({r.x, r.y, r.z});
}

struct Box {
  Vec3 min, max;
};

Box boundsOf(const SurfacePrimitive& s) {
  const float reach = s.blend + s.roughness;
  if (s.kind == SurfacePrimitive::Kind::Ellipsoid) {
    const float r = std::max({s.radii.x, s.radii.y, s.radii.z}) + reach;
    return {s.a - Vec3(r), s.a + Vec3(r)};
  }
  return {glm::min(s.a - Vec3(s.radiusA), s.b - Vec3(s.radiusB)) - Vec3(reach),
          glm::max(s.a + Vec3(s.radiusA), s.b + Vec3(s.radiusB)) + Vec3(reach)};
}

}  // namespace

float smoothMin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  const float h = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

float ImplicitSurface::primitiveDistance(const SurfacePrimitive& s, Vec3 p) {
  float d = s.kind == SurfacePrimitive::Kind::Ellipsoid ? ellipsoid(glm::inverse(s.rotation) * (p - s.a), s.radii)
                                                        : roundCone(p, s.a, s.b, s.radiusA, s.radiusB);
  if (s.roughness > 0 && d < s.roughness * 2) {
    // Two octaves of lumps, pulled out of the surface: tufts rather than dents.
    const Vec3 q = p * s.roughnessScale;
    const float n = noise3(q) * 0.65f + noise3(q * 2.3f + Vec3(7.1f)) * 0.35f;
    d -= s.roughness * n;
  }
  return d;
}

float ImplicitSurface::distance(Vec3 p) const {
  float d = kFar;
  for (const SurfacePrimitive& s : primitives_) d = smoothMin(d, primitiveDistance(s, p), s.blend);
  return d;
}

Vec3 ImplicitSurface::normal(Vec3 p) const {
  const float e = 0.004f;
  const Vec3 g{distance(p + Vec3(e, 0, 0)) - distance(p - Vec3(e, 0, 0)),
               distance(p + Vec3(0, e, 0)) - distance(p - Vec3(0, e, 0)),
               distance(p + Vec3(0, 0, e)) - distance(p - Vec3(0, 0, e))};
  const float l = glm::length(g);
  return l > 0 ? g / l : kUp;
}

SkinWeights ImplicitSurface::weigh(Vec3 p) const {
  // Each primitive pulls on its bone the more the nearer the vertex lies to it, fading out over its
  // blend reach beyond the nearest: inside a limb one bone rules, at a joint they share.
  std::vector<std::pair<float, int>> distances;
  distances.reserve(primitives_.size());
  float nearest = kFar;
  for (const SurfacePrimitive& s : primitives_) {
    const float d = primitiveDistance(s, p);
    distances.emplace_back(d, s.bone);
    nearest = std::min(nearest, d);
  }
  std::vector<std::pair<float, int>> byBone;  // (weight, bone)
  for (size_t i = 0; i < distances.size(); ++i) {
    const float reach = std::max(primitives_[i].blend * 1.5f, 0.02f);
    const float w = std::max(0.0f, 1 - (distances[i].first - nearest) / reach);
    if (w <= 0) continue;
    auto it = std::find_if(byBone.begin(), byBone.end(), [&](auto& e) { return e.second == distances[i].second; });
    if (it == byBone.end())
      byBone.emplace_back(w * w, distances[i].second);
    else
      it->first = std::max(it->first, w * w);
  }
  std::sort(byBone.begin(), byBone.end(), [](auto& x, auto& y) { return x.first > y.first; });
  SkinWeights out;
  out.weights = Vec4(0);
  float total = 0;
  for (size_t i = 0; i < std::min<size_t>(4, byBone.size()); ++i) total += byBone[i].first;
  for (size_t i = 0; i < std::min<size_t>(4, byBone.size()); ++i) {
    out.bones[i] = uint8_t(byBone[i].second);
    out.weights[int(i)] = byBone[i].first / total;
  }
  if (total <= 0) out.weights = Vec4(1, 0, 0, 0);
  return out;
}

SurfaceMesh ImplicitSurface::polygonise(const SurfaceOptions& options) const {
  float cell = options.cell;
  if (options.maxTriangles > 0) {
    // A cheap coarse pass first (an eighth of the samples): triangles grow with the square of the
    // grid's fineness, so it tells how fine the budget allows.
    const SurfaceMesh probe = build(cell * 2, options);
    const float fits = std::sqrt(float(probe.mesh.indices.size() / 3) / float(options.maxTriangles));
    cell = std::max(cell, cell * 2 * fits * 1.03f);
  }
  for (int attempt = 0;; ++attempt) {
    SurfaceMesh m = build(cell, options);
    if (options.maxTriangles == 0 || m.mesh.indices.size() / 3 <= options.maxTriangles || attempt == 12) return m;
    // Triangles grow with the surface's area, so with the square of the spacing.
    const float over = float(m.mesh.indices.size() / 3) / float(options.maxTriangles);
    cell *= std::max(1.05f, std::sqrt(over) * 1.02f);
  }
}

SurfaceMesh ImplicitSurface::build(float cell, const SurfaceOptions& options) const {
  SurfaceMesh out;
  out.cell = cell;
  if (primitives_.empty()) return out;
  Box all = boundsOf(primitives_[0]);
  for (const SurfacePrimitive& s : primitives_) {
    const Box b = boundsOf(s);
    all.min = glm::min(all.min, b.min);
    all.max = glm::max(all.max, b.max);
  }
  all.min -= Vec3(cell * 2);
  all.max += Vec3(cell * 2);
  const glm::ivec3 n = glm::ivec3(glm::ceil((all.max - all.min) / cell)) + 1;
  auto at = [&](int x, int y, int z) { return (size_t(z) * size_t(n.y) + size_t(y)) * size_t(n.x) + size_t(x); };
  auto point = [&](int x, int y, int z) { return all.min + Vec3(float(x), float(y), float(z)) * cell; };

  // The field at every grid point, each primitive blended in only where it can matter.
  std::vector<float> field(size_t(n.x) * size_t(n.y) * size_t(n.z), kFar);
  for (const SurfacePrimitive& s : primitives_) {
    const Box b = boundsOf(s);
    const glm::ivec3 lo = glm::max(glm::ivec3(glm::floor((b.min - all.min) / cell)) - 1, glm::ivec3(0));
    const glm::ivec3 hi = glm::min(glm::ivec3(glm::ceil((b.max - all.min) / cell)) + 1, n - 1);
    for (int z = lo.z; z <= hi.z; ++z)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int x = lo.x; x <= hi.x; ++x) {
          float& f = field[at(x, y, z)];
          f = smoothMin(f, primitiveDistance(s, point(x, y, z)), s.blend);
        }
  }

  // One vertex in every cell the surface crosses, at the mean of its edges' crossings.
  static const int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                    {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  const glm::ivec3 cells = n - 1;
  std::vector<int32_t> vertexOf(size_t(cells.x) * size_t(cells.y) * size_t(cells.z), -1);
  auto cellAt = [&](int x, int y, int z) {
    return (size_t(z) * size_t(cells.y) + size_t(y)) * size_t(cells.x) + size_t(x);
  };
  for (int z = 0; z < cells.z; ++z)
    for (int y = 0; y < cells.y; ++y)
      for (int x = 0; x < cells.x; ++x) {
        float v[8];
        int inside = 0;
        for (int c = 0; c < 8; ++c) {
          v[c] = field[at(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1))];
          inside += v[c] < 0;
        }
        if (inside == 0 || inside == 8) continue;
        Vec3 sum(0);
        int crossings = 0;
        for (const auto& e : kEdges) {
          const float a = v[e[0]], b = v[e[1]];
          if ((a < 0) == (b < 0)) continue;
          const float t = a / (a - b);
          const Vec3 pa(float(e[0] & 1), float((e[0] >> 1) & 1), float((e[0] >> 2) & 1));
          const Vec3 pb(float(e[1] & 1), float((e[1] >> 1) & 1), float((e[1] >> 2) & 1));
          sum += pa + (pb - pa) * t;
          ++crossings;
        }
        const Vec3 p = point(x, y, z) + sum / float(crossings) * cell;
        const Vec3 nrm = normal(p);
        vertexOf[cellAt(x, y, z)] = int32_t(out.mesh.vertices.size());
        out.mesh.vertices.push_back({p, nrm, options.uv ? options.uv(p, nrm) : Vec2(0)});
        out.skin.push_back(weigh(p));
      }

  // A quad across every grid edge whose ends differ in sign, joining the four cells around it.
  auto addTriangle = [&](int32_t a, int32_t b, int32_t c) {
    const auto& vs = out.mesh.vertices;
    const Vec3 pa = vs[size_t(a)].position, pb = vs[size_t(b)].position, pc = vs[size_t(c)].position;
    const Vec3 nrm = vs[size_t(a)].normal + vs[size_t(b)].normal + vs[size_t(c)].normal;
    // Counter-clockwise from outside in the engine's left-handed axes: the plain cross product
    // points inward.
    if (glm::dot(glm::cross(pb - pa, pc - pa), nrm) > 0) std::swap(b, c);
    out.mesh.indices.insert(out.mesh.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
  };
  for (int z = 1; z < cells.z; ++z)
    for (int y = 1; y < cells.y; ++y)
      for (int x = 1; x < cells.x; ++x) {
        const bool here = field[at(x, y, z)] < 0;
        // Edges along x, y and z from this grid point, with the cells around each.
        const glm::ivec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int d = 0; d < 3; ++d) {
          const glm::ivec3 q = glm::ivec3(x, y, z) + axes[d];
          if (q.x >= n.x || q.y >= n.y || q.z >= n.z) continue;
          if ((field[at(q.x, q.y, q.z)] < 0) == here) continue;
          const glm::ivec3 u = axes[(d + 1) % 3], w = axes[(d + 2) % 3];
          const glm::ivec3 c0(x, y, z);
          const glm::ivec3 around[4] = {c0 - u - w, c0 - w, c0, c0 - u};
          int32_t idx[4];
          bool ok = true;
          for (int k = 0; k < 4; ++k) {
            const glm::ivec3 c = around[k];
            if (c.x >= cells.x || c.y >= cells.y || c.z >= cells.z) {
              ok = false;
              break;
            }
            idx[k] = vertexOf[cellAt(c.x, c.y, c.z)];
            ok = ok && idx[k] >= 0;
          }
          if (!ok) continue;
          addTriangle(idx[0], idx[1], idx[2]);
          addTriangle(idx[0], idx[2], idx[3]);
        }
      }
  return out;
}

}  // namespace mh
