// The prize wheel: the braking rule, what a spin pays and that it pays once.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/keys/keys.h"
#include "game/rewards/rotate_object.h"
#include "game/rewards/spinner_wheel.h"
#include "game/rewards/trig_spinner.h"
#include "tests/rewards/rewards_fixture.h"
#include "tests/support/synced_store.h"

namespace mh::test {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRadius = 2.0f;
const int kValues[] = {50, 100, 150, 200, 250, 300, 400, 500};

class WheelTest : public RewardsTest {
 protected:
  // A wheel whose segment i (value kValues[i]) sits i x 45 degrees clockwise from the top, under a
  // fixed pointer at the top; `segments` limits how many there are.
  void buildWheel(int segments = 8) {
    start();
    World::Build batch(world);
    SceneObject& controller = world.create("WheelController");
    wheel = &controller.add<game::SpinnerWheel>();
    wheel->menu1 = menu;
    SceneObject& result = world.create("Result");
    result.setActive(false);
    wheel->RwardPanel = &result;
    wheel->_Reward = &world.create("Text", &result).add<Text>();

    SceneObject& wheelObject = world.create("Wheel");
    rotor = &wheelObject.add<game::RotateObject>();
    rotor->rotateY = 0;
    rotor->rotateZ = 600;
    rotor->menu = menu;
    for (int i = 0; i < segments; ++i) {
      SceneObject& s = world.create("Segment" + std::to_string(i), &wheelObject);
      const float a = float(i) * kPi / 4;
      s.transform().setLocalPosition(Vec3(std::sin(a), std::cos(a), 0) * kRadius);
      s.transform().setLocalEulerAngles(Vec3(0, 0, -float(i) * 45));
      auto& box = s.add<BoxCollider>();
      box.isTrigger = true;
      box.size = {2 * kRadius * std::sin(kPi / 8), 1, 1};
      s.add<game::TrigSpinner>().MyScore = kValues[i];
    }
    SceneObject& pointer = world.create("Pointer");
    pointer.tag = "Spinner";
    pointer.transform().setPosition({0, kRadius, 0});
    pointer.add<SphereCollider>().radius = 0.02f;
  }

  // The segment under the pointer, from the wheel's turn about its own z axis.
  int segmentAtPointer() const {
    const Vec3 right = rotor->transform().rotation() * Vec3(1, 0, 0);
    const float turned = std::atan2(right.y, right.x) * 180 / kPi;  // counter-clockwise
    const float fromTop = std::fmod(std::fmod(turned + 22.5f, 360.0f) + 360.0f, 360.0f);
    return int(fromTop / 45) % 8;
  }

  game::SpinnerWheel* wheel = nullptr;
  game::RotateObject* rotor = nullptr;
};

// With rotateZ at 600 the spin ends in the 119th braking frame (600 - 119 x 5 = 5), whatever the
// frame rate; a RotationTime that lands on exactly 1.0 still starts the brake.
TEST_F(WheelTest, BrakingEndsInThe119thBrakingFrameAtAnyFrameRate) {
  for (float dt : {1.0f / 64, 1.0f / 30, 1.0f / 144}) {
    SCOPED_TRACE(dt);
    buildWheel(0);
    frames(1, dt);
    rotor->RotationTime = 1.5f;
    rotor->RotateNowFunc(true);
    int fullSpeed = 0, braking = 0;
    while (!rotor->isStopSpin && braking < 1000) {
      frames(1, dt);
      if (rotor->RotationTime > 1.0f)
        ++fullSpeed;
      else
        ++braking;
    }
    EXPECT_NEAR(fullSpeed, 0.5f / dt, 1.0f);
    EXPECT_EQ(braking, 119);
    EXPECT_EQ(rotor->rotateZ, 0);
    for (const char* name : {"Wheel", "WheelController", "Result", "Pointer", "Rewards", "Menu"})
      world.remove(*world.findPath(name));
    frames(1, dt);
  }
}

TEST_F(WheelTest, ExactlyOneSecondLeftStartsTheBrake) {
  buildWheel(0);
  frames(1, 1.0f / 64);
  rotor->RotationTime = 1.0f + 1.0f / 64;
  rotor->RotateNowFunc(true);
  frames(1, 1.0f / 64);
  EXPECT_EQ(rotor->RotationTime, 1.0f);
  EXPECT_EQ(rotor->rotateZ, 595);
}

TEST_F(WheelTest, AStopRightAfterEnteringTheFiftyPaysFifty) {
  prefs().set(keys::kTotalScore, 10);
  prefs().setInt(kSpinKey, 1);
  buildWheel(1);
  frames(1);
  rotor->rotateZ = 15;
  rotor->RotationTime = 0.5f;
  rotor->RotateNowFunc(true);
  frames(2);
  ASSERT_TRUE(rotor->isStopSpin);
  EXPECT_EQ(wheel->GetScore, 50);
  EXPECT_EQ(prefs().get(keys::kTotalScore), 60);
  EXPECT_EQ(text("Menu/DailyMenu/Balance"), "60");
  EXPECT_TRUE(shown("Result"));
  EXPECT_EQ(text("Result/Text"),
            "You Got 50 Points On Daily Spin Wheel. Come Back Tomorrow To Try Again and Win Points Again");
  EXPECT_EQ(prefs().getInt(kSpinKey), 0);
  EXPECT_EQ(text("Menu/DailyMenu/SpinLabel"), "Free spin=0");
}

TEST_F(WheelTest, NoSegmentEnteredPaysNothing) {
  buildWheel(0);
  frames(1);
  rotor->rotateZ = 5;  // 5 or less ends the spin in its first frame
  rotor->RotateNowFunc(true);
  frames(1);
  EXPECT_TRUE(rotor->isStopSpin);
  EXPECT_EQ(prefs().get(keys::kTotalScore), 0);
  EXPECT_EQ(text("Result/Text").substr(0, 10), "You Got 0 ");
}

// A whole spin pays the segment that stopped under the pointer, once.
TEST_F(WheelTest, ASpinPaysTheSegmentUnderThePointerOnce) {
  for (uint64_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    world.random().reseed(seed);
    prefs().set(keys::kTotalScore, 0);
    buildWheel();
    frames(1);
    const float rotationTime = rotor->RotationTime;
    EXPECT_GE(rotationTime, 5.0f);
    EXPECT_LE(rotationTime, 12.0f);
    rotor->RotateNowFunc(true);
    int entries = 0;
    while (!rotor->isStopSpin && entries < 60 * 20) {
      frames(1);
      ++entries;
    }
    ASSERT_TRUE(rotor->isStopSpin);
    const int paid = prefs().get(keys::kTotalScore);
    EXPECT_EQ(paid, wheel->GetScore);
    EXPECT_EQ(paid, kValues[segmentAtPointer()]);
    EXPECT_NE(text("Result/Text").find("You Got " + std::to_string(paid) + " Points"), std::string::npos);

    // Another press without loading the scene again pays nothing more.
    rotor->RotateNowFunc(true);
    frames(600);
    EXPECT_EQ(prefs().get(keys::kTotalScore), paid);
    for (const char* name : {"Wheel", "WheelController", "Result", "Pointer", "Rewards", "Menu"})
      world.remove(*world.findPath(name));
    frames(1);
  }
}

// The prize is synced to the device as it is paid (an ordinary write stays in the journal until a
// checkpoint), so not even a power cut takes it back.
TEST_F(WheelTest, APrizeReachesTheStoreFileAtOnce) {
  SyncedStore file(world);
  world.random().reseed(3);
  prefs().set(keys::kTotalScore, 10);
  buildWheel();
  frames(1);
  ASSERT_EQ(file.syncedInt(keys::kTotalScore.name), std::nullopt) << "an ordinary write is synced already: no test";
  rotor->RotateNowFunc(true);
  for (int i = 0; i < 60 * 20 && !rotor->isStopSpin; ++i) frames(1);
  ASSERT_TRUE(rotor->isStopSpin);
  EXPECT_EQ(file.syncedInt(keys::kTotalScore.name), 10 + wheel->GetScore);
}

}  // namespace
}  // namespace mh::test
