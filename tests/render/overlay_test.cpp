/*
 * Builds a camera object with two settings changed and looks for exact text lines in what the
 * developer overlay lists for it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/dev_overlay.h"
#include "engine/render/register.h"

namespace mh {
namespace {

TEST(DevOverlay, InspectsFieldsByTheirDeclaredNames) {
  registerRenderTypes();
  World world;
  SceneObject& o = world.create("Cam");
  o.add<Camera>().fieldOfView = 75;
  o.get<Camera>()->setEnabled(false);
  const auto lines = DevOverlay::inspect(o);
  auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  EXPECT_TRUE(has("Camera (disabled)"));
  EXPECT_TRUE(has("Camera.fieldOfView = 75"));
  // This field is not set above, so untouched fields must be listed as well.
  EXPECT_TRUE(has("Camera.drawSky = true"));
}

}  // namespace
}  // namespace mh
