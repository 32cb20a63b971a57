// The lion on display: its idle show and swipe-to-turn.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/player/idle_player.h"
#include "game/player/my_player_rotation.h"
#include "game/player/player_rotation.h"
#include "tests/player/lion_fixture.h"

namespace mh::test {
namespace {

class DisplayTest : public testing::Test {
 protected:
  static constexpr float kDt = 0.05f;
  void SetUp() override { registerLionModel(); }
  void seconds(float s) { stepSeconds(world, s, kDt); }

  // Turn about the vertical axis, read from where the object faces: +Z gives 0, +X gives 90 and -X
  // gives -90. The result stays within -180 to 180, so a difference of two yaws holds only while
  // the turn doesn't cross straight back.
  float yawOf(const SceneObject& o) const {
    const Vec3 f = o.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }

  World world;
  // Refers into world, so it has to be declared after it: members are initialised in the order
  // they are declared.
  Input& input = world.system<Input>();
};

struct ShowCase {
  int startIndex;
  const char* firstClip;
};

TEST_F(DisplayTest, IdleShowPlaysTenSecondsOfItsStartClipThenFiveOfHowlingWithSoundAndLoops) {
  for (ShowCase c : {ShowCase{0, "idle"}, ShowCase{1, "Howling"}}) {
    SCOPED_TRACE(c.firstClip);
    // A new world for each start clip puts the clock back to 0, which the absolute times below
    // count on.
    World w;
    SceneObject& lion = w.create("ShowLion");
    auto& anim = lion.add<ClipAnimation>();
    anim.model = kLionModel;
    auto& howl = lion.add<AudioSource>();
    howl.setEnabled(false);
    auto& show = lion.add<game::IdlePlayerC>();
    show.AnimIndex = c.startIndex;
    show.p_Anims = {{"idle"}, {"Howling"}};
    show.Howling = &howl;
    // Steps to the absolute time t, not by t: at(10.5f) after at(9.5f) runs one more second. The
    // calls must therefore go in rising order.
    auto at = [&](float t) {
      stepSeconds(w, t - float(w.time().time), kDt);
      return std::string(anim.currentClip());
    };
    // The checks sit on either side of the switches at 10, 15 and 25 seconds. Starting on
    // "Howling" plays that clip for the first ten seconds as well, but silently; the sound belongs
    // to the five-second howl that follows.
    EXPECT_EQ(at(9.5f), c.firstClip);
    EXPECT_FALSE(howl.isEnabled());
    EXPECT_EQ(at(10.5f), "Howling");
    EXPECT_TRUE(howl.isEnabled());
    EXPECT_EQ(at(14.9f), "Howling");
    EXPECT_EQ(at(15.5f), "idle");
    EXPECT_FALSE(howl.isEnabled());
    EXPECT_EQ(show.AnimIndex, 0);
    EXPECT_EQ(at(24.9f), "idle");
    EXPECT_EQ(at(25.5f), "Howling");
    EXPECT_TRUE(howl.isEnabled());
  }
}

TEST_F(DisplayTest, SwipeTurnsTheDisplayedLionAHundredDegreesPerSecondEitherWay) {
  SceneObject& lion = world.create("ShowLion");
  lion.add<game::MyPlayerRotation>();
  for (float swipe : {1.0f, -0.25f}) {
    const float before = yawOf(lion);
    for (int i = 0; i < 4; ++i) {
      input.addAxisDelta("Mouse X", swipe);
      world.step(kDt);
    }
    // The size of the swipe drops out and its sign stays: four frames of 0.05 s make 0.2 s, so 1.0
    // turns the lion by 20 degrees and -0.25 by -20.
    EXPECT_NEAR(yawOf(lion) - before, std::copysign(100.0f, swipe) * 4 * kDt, 1e-3);
  }
}

TEST_F(DisplayTest, DraggingWithThePointerHeldOrbitsThePivotByMouseXTimesSpeedPerFrame) {
  SceneObject& pivot = world.create("Pivot");
  pivot.transform().setPosition({0, 0, 5});
  SceneObject& lion = world.create("ShowLion");
  auto& turn = lion.add<game::PlayerRotationC>();
  turn.target = &pivot;
  input.movePointer({100, 100});
  world.step(kDt);

  input.movePointer({140, 120});  // not held: nothing
  world.step(kDt);
  EXPECT_EQ(lion.transform().position(), Vec3(0));
  EXPECT_NEAR(yawOf(lion), 0, 1e-4);

  input.pressPointer({600, 120});  // a tap far away: the jump to it is no drag
  world.step(kDt);
  EXPECT_NEAR(yawOf(lion), 0, 1e-4);
  input.movePointer({620, 100});  // 20 pixels: "Mouse X" 2, times speed 5
  world.step(kDt);
  EXPECT_NEAR(yawOf(lion), 10, 1e-3);
  // Orbiting: still 5 units from the pivot, now 10 degrees round it.
  const Vec3 p = lion.transform().position();
  EXPECT_NEAR(distance(p, pivot.transform().position()), 5, 1e-4);
  // The angle is taken at the pivot, from the line back to the starting point at the origin. A
  // lion that turned on the spot would pass the yaw check but give 0 here.
  EXPECT_NEAR(glm::degrees(std::atan2(-p.x, 5 - p.z)), 10, 1e-3);
}

}  // namespace
}  // namespace mh::test
