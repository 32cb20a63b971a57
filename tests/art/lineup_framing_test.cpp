// The line-up scenes keep every creature in view whatever the window's shape, and follow the window
// when it turns.
#include "game/art/lineup_framing.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/model_look.h"
#include "engine/render/model_renderer.h"
#include "engine/render/register.h"
#include "engine/ui/ui.h"
#include "game/art/creature_lineup_scene.h"
#include "game/art/register.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

// How many creatures stand wholly on the screen: the corners of a box round each body.
int onScreen(World& world, Vec2 screen) {
  const Camera* camera = findMainCamera(world);
  const CameraView view = makeCameraView(*camera, screen.x / screen.y);
  int inside = 0;
  for (const auto& o : world.objects()) {
    const ModelRenderer* r = o->get<ModelRenderer>();
    if (!r) continue;
    const float reach = ModelLooks::global().find(r->model)->boundingRadius * 0.6f;
    bool all = true;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? 0.3f * reach : -0.3f * reach, corner & 2 ? reach : 0, corner & 4 ? reach : -reach};
      const Vec3 p = projectToScreen(view, Vec3(o->transform().localToWorld() * Vec4(local, 1)), screen);
      all = all && p.z > 0 && p.x >= 0 && p.x <= screen.x && p.y >= 0 && p.y <= screen.y;
    }
    inside += all;
  }
  return inside;
}

TEST(LineupFraming, EveryCreatureStaysInViewInAWideAndAnUprightWindowAndWhenItTurns) {
  registerRenderTypes();
  art::registerGameArt();
  for (const auto& [scene, count] : {std::pair{"CreatureLineup", 13}, std::pair{"LionHats", 8}}) {
    SCOPED_TRACE(scene);
    World world;
    addCreatureLineupScenes(world);
    Ui& ui = world.system<Ui>();
    ASSERT_TRUE(ui.setScreenSize(1280, 720));
    ASSERT_TRUE(world.loadSceneNow(scene));
    test::stepFrames(world, 1);
    EXPECT_EQ(onScreen(world, {1280, 720}), count);
    ASSERT_TRUE(ui.setScreenSize(720, 1280));
    test::stepFrames(world, 1);
    EXPECT_EQ(onScreen(world, {720, 1280}), count);
  }
}

}  // namespace
}  // namespace mh
