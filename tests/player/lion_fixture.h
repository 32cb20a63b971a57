#pragma once
// A small level built in code around the lion: its controller and status, a model with named clips,
// an attack point and a wolf spot, the magic button with its countdown label, and templates for the
// bite carrier, the wolf and the howl effect that count how often they are copied.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/clip_animation.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/combat/status.h"
#include "game/player/my_player_controll.h"
#include "tests/support/test_support.h"

namespace mh::test {

inline constexpr const char* kLionModel = "player.Lion";
// Clip lengths of the lion model, seconds.
inline constexpr float kJumpClip = 1.0f;
inline constexpr float kAttack1Clip = 1.2f;
inline constexpr float kAttack2Clip = 0.8f;
inline constexpr float kHowlClip = 2.0f;

// Registers the lion model and the game's types.
void registerLionModel();

class LionFixture : public ::testing::Test {
 public:
  static constexpr float kDt = 0.05f;

 protected:
  void SetUp() override;
  // Makes the lion (tag "Player") at the origin facing +Z and wakes it; no frame is run.
  void buildLion();

  void frames(int n) { stepFrames(world, n, kDt); }
  void seconds(float s) { stepSeconds(world, s, kDt); }
  // Holds the joystick axes from the next frame on.
  void stick(float h, float v) {
    input.setAxis("Horizontal", "test stick", h);
    input.setAxis("Vertical", "test stick", v);
  }
  // A press and release of an input button, seen on the next frame.
  void tap(std::string_view button) {
    input.pressButton(button, "test");
    input.releaseButton(button, "test");
  }
  std::string clip() const { return std::string(anim->currentClip()); }
  float yaw() const;
  int copies(const std::string& name) const;

  World world;
  Input& input = world.system<Input>();
  Prefs& prefs = world.system<Prefs>();
  SceneObject* lion = nullptr;
  game::MyPlayerControll* controller = nullptr;
  game::StatusC* status = nullptr;
  ClipAnimation* anim = nullptr;
  SceneObject* magicButton = nullptr;
  Text* magicLabel = nullptr;
};

}  // namespace mh::test
