// Second placements for upright screens: a panel beside the scene moves under it, a camera reframes,
// and both go back when the screen turns again.
#include "engine/ui/portrait_layout.h"
#include "tests/ui/ui_fixture.h"

namespace mh::test {
namespace {

class Portrait : public UiTest {};

TEST_F(Portrait, APanelTakesItsUprightPlacementWhileTheScreenIsTallerThanWide) {
  canvas.referenceResolution = {0, 0};
  SceneObject& panel = box("Panel", root, {0, 0}, {0, 0});
  auto& rt = *panel.get<RectTransform>();
  rt.anchorMin = {0.5f, 0}, rt.anchorMax = {1, 1}, rt.pivot = {0.5f, 0.5f}, rt.size = {0, 0};  // right half
  panel.setActive(false);
  auto& upright = panel.add<PortraitRect>();
  upright.anchorMin = {0, 0.5f}, upright.anchorMax = {1, 1}, upright.size = {0, 0};  // bottom half
  ui.setScreenSize(400, 800);
  panel.setActive(true);  // created on an upright screen: placed for it at once, before any frame
  EXPECT_EQ(ui.rectOf(panel), (ScreenRect{{0, 400}, {400, 800}}));

  ui.setScreenSize(800, 400);
  step();
  EXPECT_EQ(ui.rectOf(panel), (ScreenRect{{400, 0}, {800, 400}}));
  ui.setScreenSize(400, 800);
  step();
  EXPECT_EQ(ui.rectOf(panel), (ScreenRect{{0, 400}, {400, 800}}));
}

TEST_F(Portrait, ACameraTakesItsUprightPoseOnlyWhenTheOrientationChanges) {
  SceneObject& camera = world.create("Camera");
  camera.transform().setLocalPosition({1, 2, 3});
  auto& pose = camera.add<PortraitPose>();
  pose.position = {0, 5, 9};
  pose.rotation = {10, 0, 0};
  step();
  EXPECT_EQ(camera.transform().localPosition(), Vec3(1, 2, 3));  // landscape screen

  ui.setScreenSize(480, 721);
  step();
  EXPECT_EQ(camera.transform().localPosition(), Vec3(0, 5, 9));
  EXPECT_NEAR(camera.transform().localEulerAngles().x, 10, 1e-4);
  camera.transform().setLocalPosition({0, 6, 9});  // moved by someone else: left alone while upright
  step();
  EXPECT_EQ(camera.transform().localPosition(), Vec3(0, 6, 9));

  ui.setScreenSize(721, 480);
  step();
  EXPECT_EQ(camera.transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(camera.transform().localEulerAngles().x, 0, 1e-4);
}

}  // namespace
}  // namespace mh::test
