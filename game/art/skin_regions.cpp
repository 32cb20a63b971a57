/*
 * Cuts a skinned mesh into separate meshes along the zero lines of region functions. cutRegions
 * passes the triangles through split once per region, each pass working on what the one before
 * left over. All passes index one Pool, which gains vertices wherever a boundary crosses an edge,
 * and compact finally copies out just the vertices each piece uses. The pool's vertex and skin
 * lists must stay the same length, as one index serves both.
 */
#include "game/art/skin_regions.h"

#include <algorithm>
#include <map>
#include <utility>

namespace mh::art {

// Adds up the shares of bones found in both inputs, keeps the four largest and rescales them to
// sum to 1. With a wholly on bone 1, b split evenly between bones 1 and 2 and t = 0.5, bone 1 gets
// 0.5 + 0.25 = 0.75 and bone 2 gets 0.25.
SkinWeights blendWeights(const SkinWeights& a, const SkinWeights& b, float t) {
  std::vector<std::pair<float, uint8_t>> byBone;  // (weight, bone)
  auto add = [&](const SkinWeights& s, float share) {
    for (int i = 0; i < 4; ++i) {
      const float w = s.weights[i] * share;
      if (w <= 0) continue;
      auto it = std::find_if(byBone.begin(), byBone.end(), [&](auto& e) { return e.second == s.bones[size_t(i)]; });
      if (it == byBone.end())
        byBone.emplace_back(w, s.bones[size_t(i)]);
      else
        it->first += w;
    }
  };
  add(a, 1 - t);
  add(b, t);
  std::sort(byBone.begin(), byBone.end(), [](auto& x, auto& y) { return x.first > y.first; });
  SkinWeights out;
  out.weights = Vec4(0);
  float total = 0;
  for (size_t i = 0; i < std::min<size_t>(4, byBone.size()); ++i) total += byBone[i].first;
  // With no positive weight there is nothing to rescale by.
  if (total <= 0) return a;
  for (size_t i = 0; i < std::min<size_t>(4, byBone.size()); ++i) {
    out.bones[i] = byBone[i].second;
    out.weights[int(i)] = byBone[i].first / total;
  }
  return out;
}

namespace {

// One shared pool of vertices, the cut ones added once per edge so both sides of a cut share them.
struct Pool {
  std::vector<MeshVertex> vertices;
  std::vector<SkinWeights> skin;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> cuts;

  uint32_t cut(uint32_t a, uint32_t b, float fa, float fb) {
    // Neighbouring triangles may walk their shared edge in opposite directions; ordering the ends
    // gives both the same key. The values swap too, so t is still measured from a.
    if (a > b) std::swap(a, b), std::swap(fa, fb);
    auto [it, added] = cuts.try_emplace({a, b}, uint32_t(vertices.size()));
    if (!added) return it->second;
    // Just one end is above zero, so the divisor can't be zero. For fa = 0.3 and fb = -0.1, t is
    // 0.75.
    const float t = fa / (fa - fb);
    // Copies, because push_back may move the vertices while they are still in use.
    const MeshVertex va = vertices[a], vb = vertices[b];
    const Vec3 n = va.normal + (vb.normal - va.normal) * t;
    const float l = glm::length(n);
    vertices.push_back(
        {va.position + (vb.position - va.position) * t, l > 0 ? n / l : va.normal, va.uv + (vb.uv - va.uv) * t});
    skin.push_back(blendWeights(skin[a], skin[b], t));
    return it->second;
  }
};

void fan(const std::vector<uint32_t>& polygon, std::vector<uint32_t>& out) {
  for (size_t i = 1; i + 1 < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

// Splits `triangles` by `inside`: what lies inside goes to `in`, the rest to `out`. A straddling
// triangle is clipped along the boundary on both sides, keeping its winding.
void split(Pool& pool, const std::vector<uint32_t>& triangles, const RegionFn& inside, std::vector<uint32_t>& in,
           std::vector<uint32_t>& out) {
  pool.cuts.clear();  // another boundary crosses the same edges elsewhere
  // Measured afresh for each region, so vertices cut by earlier regions are tested against this
  // boundary too.
  std::vector<float> f(pool.vertices.size());
  for (size_t v = 0; v < f.size(); ++v) f[v] = inside(pool.vertices[v].position);
  auto value = [&](uint32_t v) { return v < f.size() ? f[v] : 0.0f; };  // cut vertices lie on the line
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const uint32_t tri[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
    int inCount = 0;
    // A value of exactly zero counts as outside.
    for (uint32_t v : tri) inCount += value(v) > 0;
    if (inCount == 3 || inCount == 0) {
      (inCount == 3 ? in : out).insert((inCount == 3 ? in : out).end(), tri, tri + 3);
      continue;
    }
    // One corner inside gives a triangle inside and a quadrilateral outside, three triangles in
    // all after fan.
    std::vector<uint32_t> inside3, outside3;
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = tri[k], b = tri[(k + 1) % 3];
      const float fa = value(a), fb = value(b);
      (fa > 0 ? inside3 : outside3).push_back(a);
      if ((fa > 0) != (fb > 0)) {
        const uint32_t c = pool.cut(a, b, fa, fb);
        inside3.push_back(c);
        outside3.push_back(c);
      }
    }
    fan(inside3, in);
    fan(outside3, out);
  }
}

SurfaceMesh compact(const Pool& pool, const std::vector<uint32_t>& triangles, float cell) {
  SurfaceMesh m;
  m.cell = cell;
  // Old index to new, -1 until first used; vertices no triangle refers to are dropped.
  std::vector<int32_t> remap(pool.vertices.size(), -1);
  for (uint32_t v : triangles) {
    int32_t& r = remap[v];
    if (r < 0) {
      r = int32_t(m.mesh.vertices.size());
      m.mesh.vertices.push_back(pool.vertices[v]);
      m.skin.push_back(pool.skin[v]);
    }
    m.mesh.indices.push_back(uint32_t(r));
  }
  return m;
}

}  // namespace

std::vector<SurfaceMesh> cutRegions(const SurfaceMesh& mesh, const std::vector<RegionFn>& regions) {
  Pool pool{mesh.mesh.vertices, mesh.skin, {}};
  std::vector<uint32_t> rest = mesh.mesh.indices;
  std::vector<std::vector<uint32_t>> taken(regions.size());
  for (size_t r = 0; r < regions.size(); ++r) {
    std::vector<uint32_t> left;
    split(pool, rest, regions[r], taken[r], left);
    rest = std::move(left);
  }
  std::vector<SurfaceMesh> out{compact(pool, rest, mesh.cell)};
  // A region that took nothing still adds an empty mesh, which keeps piece i + 1 matched to
  // regions[i].
  for (const auto& t : taken) out.push_back(compact(pool, t, mesh.cell));
  return out;
}

}  // namespace mh::art
