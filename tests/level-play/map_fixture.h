#pragma once
// A small map scene built in code: a level controller with its panels, labels and enemy bar, a
// lion, a music player and a countdown, like the real map scenes but with nothing else in them.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/status.h"
#include "game/level-play/game_cntroller.h"
#include "game/level-play/game_timer.h"
#include "game/level-play/level_manager.h"
#include "tests/support/test_support.h"

namespace mh::test {

class MapFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  // Builds the map with `levels` level objects (inactive) and wakes it; the first frame is not run.
  void buildMap(int levels = 3);
  // An animal of a kind, tagged "Enemy", at a position.
  game::StatusC& animal(const std::string& kind, Vec3 position = {0, 0, 0});
  bool shown(const char* path) const {
    SceneObject* o = world.findPath(path);
    return o && o->activeInHierarchy();
  }
  std::string text(const char* path) const { return world.findPath(path)->get<Text>()->text; }
  float fill(const char* path) const { return world.findPath(path)->get<Image>()->fill; }
  void frames(int n) { stepFrames(world, n); }
  void seconds(float s) { stepSeconds(world, s); }

  World world;
  Prefs& prefs = world.system<Prefs>();
  game::GameCntroller* controller = nullptr;
  game::GameTimer* timer = nullptr;
  SceneObject* lion = nullptr;
  std::vector<SceneObject*> levels;
};

}  // namespace mh::test
