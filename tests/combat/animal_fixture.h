#pragma once
// Small hunting grounds built in code for the animal and companion behaviours: flat ground, a
// lion, patrolling and fighting animals and companions on capsule movers with a model whose clips
// can be checked, and an attack template whose copies are counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip_animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_backend.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/combat/ai_friend.h"
#include "game/combat/ai_set.h"
#include "game/combat/npc_patrolling.h"
#include "game/combat/status.h"
#include "tests/support/test_support.h"

namespace mh::test {

class AnimalFixture : public ::testing::Test {
 protected:
  static constexpr const char* kModel = "PatrolTestBeast";  // clips: idle, Walk, Run, Hurt, Attack1..3
  // Trigger sphere of radius 1.5 with a carrier (damage 5), tag "Bite"; removed after 0.1 s.
  static constexpr const char* kBite = "templates/test_bite.json";
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  SceneObject& ground();
  // Every character stands with its feet at its position, on a capsule mover of radius 0.5.
  SceneObject& lion(Vec3 at);
  game::NPCPatrollingC& patroller(Vec3 at);
  game::AIsetC& fighter(Vec3 at);
  game::AIfriendC& companion(Vec3 at, SceneObject* master);
  // A standing animal tagged "Enemy" with a status and a box collider.
  game::StatusC& prey(const std::string& kind, Vec3 at);
  // `count` children of a new group object, at the given points.
  SceneObject& waypointGroup(const std::string& name, const std::vector<Vec3>& points);

  std::string clipOf(const SceneObject& o) const;
  const NullAudioBackend& sounds() { return static_cast<const NullAudioBackend&>(world.system<Audio>().backend()); }

  // Steps frames until `done` holds (checked after each) or `limit` seconds pass; returns the time taken,
  // or a negative number when it never held.
  float runUntil(const std::function<bool()>& done, float limit = 30);
  void frames(int n, float dt = kDt) { stepFrames(world, n, dt); }
  void run(float s, float dt = kDt) { stepSeconds(world, s, dt); }

  World world;
  Prefs& prefs = world.system<Prefs>();
  int bitesMade = 0;  // copies of kBite so far
  std::vector<Handle<SceneObject>> bites;
};

}  // namespace mh::test
