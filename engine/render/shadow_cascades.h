#pragma once
// Where the sun's shadow map looks: two cascades side by side in one depth texture, a fine one over
// the ground nearest the camera, where a player looks closely, and a coarse one twice as wide over
// the rest of the view that shows shadows. A software rasteriser pays for every texel it clears and
// fills, so the far ground, which takes few pixels on screen, gets a quarter of the near ground's
// texels per square metre.
//
// Both cascades look along the light with the same orientation and depth range, so a point's place
// in the coarse one follows from its place in the fine one by a scale and an offset, and the lit
// shader takes a single tap in whichever cascade holds the point. Each box moves by whole texels of
// its own, so shadow edges do not crawl as the camera moves.
#include <array>

#include "engine/core/math.h"

namespace mh {

struct ShadowCascades {
  static constexpr int kSize = 1024;  // texels along each side of each cascade; the map is 2 x 1 of them
  // Half the width of each box in metres: fine, coarse.
  static constexpr std::array<float, 2> kReach{19, 38};
  // World to clip space for each cascade: fine, coarse.
  std::array<Mat4, 2> viewProjection;
  // A point's coarse map coordinates (0..1) are its fine ones times coarseScale plus coarseOffset.
  float coarseScale = 0.5f;
  Vec2 coarseOffset{0};
};

// The cascades for a camera at `position` looking along `forward`, under a sun shining along
// `lightDirection`. Each box sits ahead of the camera by six tenths of its reach.
ShadowCascades fitShadowCascades(Vec3 position, Vec3 forward, Vec3 lightDirection);

// Whether a sphere's shadow lies wholly where the lit shader reads the fine cascade, with room for
// the coarse cascade's filter: such a caster need not be drawn into the coarse one.
bool shadowWithinFineCascade(const ShadowCascades& cascades, Vec3 centre, float radius);

}  // namespace mh
