#include "engine/render/shadow_cascades.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace mh {

ShadowCascades fitShadowCascades(Vec3 position, Vec3 forward, Vec3 lightDirection) {
  const Vec3 dir = glm::normalize(lightDirection);
  const Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
  // The light's turn alone: light space differs from world space by a rotation, so a box whose
  // corner sits on a multiple of its texel in light space covers the same texels of the world.
  const Mat4 turn = glm::lookAtLH(Vec3(0), dir, up);
  ShadowCascades out;
  std::array<Vec3, 2> centre;
  for (size_t i = 0; i < 2; ++i) {
    const float reach = ShadowCascades::kReach[i];
    const float texel = reach * 2 / float(ShadowCascades::kSize);
    const Vec3 c = Vec3(turn * Vec4(position + forward * (reach * 0.6f), 1));
    centre[i] = Vec3(glm::round(Vec2(c) / texel) * texel, c.z);
  }
  // One depth range for both, around the coarse box's centre: far enough towards the sun for the
  // tallest caster, and past the ground behind.
  const float depth = centre[1].z;
  for (size_t i = 0; i < 2; ++i) {
    const float reach = ShadowCascades::kReach[i];
    const Vec2 c(centre[i]);
    out.viewProjection[i] =
        glm::orthoLH_NO(c.x - reach, c.x + reach, c.y - reach, c.y + reach, depth - 119.0f, depth + 140.0f) * turn;
  }
  // Fine coordinate u is light-space x = fine.left + u * 2 * fine.reach; the coarse one follows.
  const float fine = ShadowCascades::kReach[0], coarse = ShadowCascades::kReach[1];
  out.coarseScale = fine / coarse;
  out.coarseOffset = (Vec2(centre[0]) - fine - (Vec2(centre[1]) - coarse)) / (2 * coarse);
  return out;
}

bool shadowWithinFineCascade(const ShadowCascades& cascades, Vec3 centre, float radius) {
  const Vec2 at(cascades.viewProjection[0] * Vec4(centre, 1));  // orthographic: no divide
  // The lit shader reads the fine cascade up to two of its texels from the edge; past that, the
  // coarse cascade's filter reaches one coarse texel, two fine ones, around the point.
  const float edge = 1 - 8.0f / float(ShadowCascades::kSize);
  return std::max(std::abs(at.x), std::abs(at.y)) + radius / ShadowCascades::kReach[0] < edge;
}

}  // namespace mh
