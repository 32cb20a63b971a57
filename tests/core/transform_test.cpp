#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace mh::test {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerConventions) {
  World world;
  Transform& t = world.create("t").transform();
  t.setEulerAngles({0, 90, 0});  // yaw turns forward from +Z towards +X
  expectNear(t.forward(), {1, 0, 0});
  t.setEulerAngles({30, 0, 0});  // positive pitch looks down
  expectNear(t.forward(), {0, -0.5f, 0.8660254f});
  t.setEulerAngles({10, 200, 30});
  expectNear(t.eulerAngles(), {10, 200, 30}, 1e-3f);
  t.setEulerAngles({-20, -45, 0});
  expectNear(t.eulerAngles(), {340, 315, 0}, 1e-3f);
}

TEST(Transform, ChildFollowsItsParentInWorldSpace) {
  World world;
  SceneObject& parent = world.create("p");
  SceneObject& child = world.create("c", &parent);
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().setLocalPosition({0, 0, 2});  // 2 ahead of the parent
  expectNear(child.transform().position(), {12, 0, 0});
  child.transform().setPosition({10, 5, 0});
  expectNear(child.transform().localPosition(), {0, 5, 0});
  // Reparenting keeps the world pose unless told otherwise.
  child.setParent(nullptr);
  expectNear(child.transform().position(), {10, 5, 0});
}

TEST(Transform, TranslateRotateAndLookAt) {
  World world;
  Transform& t = world.create("t").transform();
  t.setEulerAngles({0, 90, 0});
  t.translate({0, 0, 1});  // own forward is world +X
  expectNear(t.position(), {1, 0, 0});
  t.translate({0, 0, 1}, Space::World);
  expectNear(t.position(), {1, 0, 1});
  t.rotate({0, 90, 0});
  expectNear(t.forward(), {0, 0, -1});
  t.lookAt({1, 0, 5});
  expectNear(t.forward(), {0, 0, 1});
  t.lookAt({1, 10, 1});  // straight up still gives a valid rotation
  expectNear(t.forward(), {0, 1, 0});
}

}  // namespace
}  // namespace mh::test
