#pragma once
// Cutting a skinned surface into regions (the lion's shirt and pants): each region is where a smooth
// function of the rest position is positive. Triangles that straddle a boundary are cut along it, so
// a region's edge is a clean line across the mesh rather than a staircase of whole triangles. The cut
// vertices sit on both sides with the same position, normal and weights, so the pieces meet without
// a crack however the skeleton bends them.
#include <functional>
#include <vector>

#include "engine/render/implicit_surface.h"

namespace mh::art {

using RegionFn = std::function<float(Vec3 restPosition)>;  // > 0 inside

// The mesh in pieces: piece 0 is what no region takes, piece i + 1 what `regions[i]` takes (a region
// takes only what the earlier ones left).
std::vector<SurfaceMesh> cutRegions(const SurfaceMesh& mesh, const std::vector<RegionFn>& regions);

// The weights of a point a fraction `t` of the way from `a` to `b`: its four strongest bones.
SkinWeights blendWeights(const SkinWeights& a, const SkinWeights& b, float t);

}  // namespace mh::art
