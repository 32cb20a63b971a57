#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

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

// The world pose worked out from the locals up the chain, without the transform's own cache.
Mat4 referenceWorld(const SceneObject& o) {
  const Transform& t = o.transform();
  const Mat4 local = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                     glm::scale(Mat4(1), t.localScale());
  return o.parent() ? referenceWorld(*o.parent()) * local : local;
}

void expectPoseFollowsLocals(const SceneObject& o) {
  const Mat4 m = referenceWorld(o);
  expectNear(o.transform().position(), Vec3(m[3]));
  expectNear(o.transform().transformPoint({1, 2, 3}), Vec3(m * Vec4(1, 2, 3, 1)));
  expectNear(o.transform().forward(), glm::normalize(Vec3(m * Vec4(kForward, 0))));
}

// A world pose read once is kept; every change above it (a move, a turn, a scale, a new parent)
// must show in the next read, and the stamp must change exactly when the pose may have.
TEST(Transform, CachedWorldPoseFollowsEveryChangeUpTheChain) {
  World world;
  SceneObject& root = world.create("root");
  SceneObject& other = world.create("other");
  SceneObject& mid = world.create("mid", &root);
  SceneObject& leaf = world.create("leaf", &mid);
  root.transform().setPosition({1, 2, 3});
  mid.transform().setLocalPosition({0, 0, 4});
  leaf.transform().setLocalPosition({2, 0, 0});
  other.transform().setPosition({-5, 0, 0});
  other.transform().setEulerAngles({0, 45, 0});
  expectPoseFollowsLocals(leaf);
  const uint64_t stamp = leaf.transform().worldStamp();
  EXPECT_EQ(leaf.transform().worldStamp(), stamp);  // reading changes nothing
  other.transform().setPosition({0, 9, 0});         // nor does a change outside the chain
  EXPECT_EQ(leaf.transform().worldStamp(), stamp);

  uint64_t last = stamp;
  auto changedPose = [&] {
    SCOPED_TRACE("after a change");
    expectPoseFollowsLocals(leaf);
    const uint64_t now = leaf.transform().worldStamp();
    EXPECT_NE(now, last);
    last = now;
  };
  root.transform().setEulerAngles({0, 90, 0});
  changedPose();
  mid.transform().setLocalScale({2, 2, 2});
  changedPose();
  root.transform().translate({0, 1, 0});
  changedPose();
  mid.setParent(&other, false);  // the chain itself changes
  changedPose();
  other.transform().setPosition({3, 3, 3});
  changedPose();
  mid.setParent(nullptr, false);
  changedPose();
  leaf.transform().setLocalEulerAngles({10, 20, 30});
  changedPose();
  // Setting a world pose through a cached parent lands where asked.
  leaf.transform().setPosition({7, 8, 9});
  expectNear(leaf.transform().position(), {7, 8, 9});
  expectNear(leaf.transform().inverseTransformPoint(leaf.transform().position()), {0, 0, 0});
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
