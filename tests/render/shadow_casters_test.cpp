/*
 * Places unit-radius items around a camera and a sun's box, culls them as shadow casters and
 * compares the kept indices with a table.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/scene_snapshot.h"

namespace mh {
namespace {

DrawItem caster(Vec3 centre, bool casts = true) {
  DrawItem d;
  d.centre = centre;
  d.radius = 1;
  d.castShadows = casts;
  return d;
}

TEST(ShadowCasters, KeepThoseWhoseShadowCanFallInViewAndDropTheRest) {
  // The camera at the origin looks along +Z; the sun shines forward and down at 45 degrees.
  const CameraView view = makeCameraView(Vec3(0), Quat(1, 0, 0, 0), 60, 0.3f, 600, 16.0f / 9.0f);
  // At 45 degrees a shadow moves forward as far as it drops. The caster at height 10 and z = -3
  // reaches y = 0 at z = 7, ahead of the camera; the one at height 1 and z = -10 reaches it at z =
  // -9, still behind.
  const Vec3 light = glm::normalize(Vec3(0, -1, 1));
  const Vec3 focus{0, 0, 20};
  const Mat4 lightVp = glm::orthoLH_NO(-60.0f, 60.0f, -60.0f, 60.0f, 1.0f, 260.0f) *
                       glm::lookAtLH(focus - light * 120.0f, focus, Vec3(0, 1, 0));
  struct Case {
    const char* what;
    DrawItem item;
    bool kept;
  } cases[] = {
      {"in front, in view", caster({0, 1, 10}), true},
      {"tall, behind the camera, its shadow stretching into view", caster({0, 10, -3}), true},
      {"behind the camera, its shadow falling behind it", caster({0, 1, -10}), false},
      {"beside the view, its shadow falling beside it", caster({30, 1, 5}), false},
      {"in view but outside the sun's box", caster({0, 1, 400}), false},
      {"in view, casting no shadow", caster({0, 1, 10}, false), false},
  };
  std::vector<DrawItem> items;
  // Culling returns indices into this list, so it must keep the table's order for index i to mean
  // cases[i].
  for (const Case& c : cases) items.push_back(c.item);
  const auto kept = cullShadowCasters(items, Frustum(lightVp), Frustum(view.viewProjection), light, 30);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(std::find(kept.begin(), kept.end(), uint32_t(i)) != kept.end(), cases[i].kept) << cases[i].what;
}

}  // namespace
}  // namespace mh
