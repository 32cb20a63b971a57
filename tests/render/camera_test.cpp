#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_snapshot.h"

namespace mh {
namespace {

const Vec2 kScreen{1280, 720};

CameraView lookingFrom(Vec3 position, Vec3 euler) {
  return makeCameraView(position, quatFromEuler(euler), 60, 0.3f, 100, kScreen.x / kScreen.y);
}

// The picture must not be mirrored or upside down: the world's right is the screen's right.
TEST(CameraView, ProjectsRightAndUpWhereTheEngineAxesSay) {
  const CameraView v = lookingFrom(Vec3(0), Vec3(0));
  const Vec3 ahead = projectToScreen(v, {0, 0, 10}, kScreen);
  EXPECT_NEAR(ahead.x, 640, 0.01f);
  EXPECT_NEAR(ahead.y, 360, 0.01f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  EXPECT_GT(projectToScreen(v, {2, 0, 10}, kScreen).x, 700);
  EXPECT_GT(projectToScreen(v, {0, 2, 10}, kScreen).y, 400);  // origin at the bottom left
  EXPECT_LT(projectToScreen(v, {0, 0, -5}, kScreen).z, 0);
}

TEST(CameraView, FollowsTheCameraTurn) {
  // Yaw 90 turns +Z towards +X: the camera looks along +X and its right is -Z.
  const CameraView v = lookingFrom({1, 0, 0}, {0, 90, 0});
  const Vec3 ahead = projectToScreen(v, {11, 0, 0}, kScreen);
  EXPECT_NEAR(ahead.x, 640, 0.01f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  EXPECT_GT(projectToScreen(v, {11, 0, -2}, kScreen).x, 700);
  // Pitching the nose down (positive x) puts what was ahead above the middle.
  const CameraView down = lookingFrom(Vec3(0), {20, 0, 0});
  EXPECT_GT(projectToScreen(down, {0, 0, 10}, kScreen).y, 360);
}

TEST(Frustum, KeepsWhatTheCameraCanSee) {
  const Frustum f(lookingFrom(Vec3(0), Vec3(0)).viewProjection);
  struct Case {
    Vec3 centre;
    float radius;
    bool visible;
  };
  const Case cases[] = {
      {{0, 0, 10}, 1, true},     // straight ahead
      {{0, 0, -10}, 1, false},   // behind
      {{0, 0, 150}, 1, false},   // beyond the far plane
      {{40, 0, 10}, 1, false},   // far off to the side
      {{9.5f, 0, 10}, 3, true},  // straddling the side plane
      {{0, 0, -1}, 1.5f, true},  // around the near plane
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.intersectsSphere(c.centre, c.radius), c.visible) << c.centre.x << "," << c.centre.z;
  // A long log whose middle is off to the side but whose end reaches into view.
  const Bounds unit{Vec3(-0.5f), Vec3(0.5f)};
  Mat4 log = Mat4(1);
  log[0] = {30, 0, 0, 0};
  log[3] = {22, 0, 10, 1};
  EXPECT_TRUE(f.intersectsBounds(unit, log));
  log[0] = {2, 0, 0, 0};
  EXPECT_FALSE(f.intersectsBounds(unit, log));
}

TEST(MainCamera, PrefersTheTaggedCameraAndProjectsTheGuiThroughIt) {
  World world;
  SceneObject& other = world.create("Other");
  other.add<Camera>();
  other.transform().setEulerAngles({0, 180, 0});
  SceneObject& main = world.create("Main");
  main.tag = "MainCamera";
  main.add<Camera>();
  EXPECT_EQ(findMainCamera(world), main.get<Camera>());

  const auto p = world.system<Gui>().worldToScreen({0, 0, 10});
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 640, 0.01f);
  EXPECT_NEAR(p->z, 10, 1e-4f);

  main.setActive(false);  // the untagged one takes over; it looks the other way
  EXPECT_EQ(findMainCamera(world), other.get<Camera>());
  EXPECT_LT(world.system<Gui>().worldToScreen({0, 0, 10})->z, 0);
}

TEST(Snapshot, CullsWhatIsBehindTheCamera) {
  World world;
  world.create("Camera").add<Camera>();
  SceneObject& ahead = world.create("Ahead");
  ahead.transform().setPosition({0, 0, 8});
  ahead.add<MeshRenderer>();
  SceneObject& behind = world.create("Behind");
  behind.transform().setPosition({0, 0, -8});
  behind.add<MeshRenderer>();
  SceneObject& hidden = world.create("Inactive");
  hidden.transform().setPosition({0, 0, 8});
  hidden.add<MeshRenderer>();
  hidden.setActive(false);

  const SceneSnapshot s = snapshotScene(world, 16.0f / 9.0f);
  ASSERT_TRUE(s.hasCamera);
  ASSERT_EQ(s.items.size(), 2u);
  const auto visible = cullItems(s.items, Frustum(s.view.viewProjection));
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(s.items[visible[0]].source, &ahead);
}

}  // namespace
}  // namespace mh
