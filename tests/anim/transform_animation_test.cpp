/*
 * Checks that a TransformAnimation swings an object's scale and rotation away from their rest
 * values and brings them back, whether a state loops, ends by itself or is stopped. The
 * constructor sets up one looping and one single-run state; the tests step the world in 1/60 s
 * frames and read the transform.
 */
#include <gtest/gtest.h>

#include "engine/anim/transform_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

class TransformAnimationTest : public ::testing::Test {
 protected:
  TransformAnimationTest() {
    object.transform().setLocalScale(Vec3(2));
    // The 0.5 is a share of the rest scale: the top of the swing is 2 * (1 + 0.5) = 3, where plain
    // addition would give 2.5.
    anim.states.push_back({"Pulse", 1.0f, true, Vec3(0.5f), Vec3(0)});
    anim.states.push_back({"Flick", 0.5f, false, Vec3(0), Vec3(0, 0, 20)});
  }
  World world;
  SceneObject& object = world.create("Button");
  TransformAnimation& anim = object.add<TransformAnimation>();
};

TEST_F(TransformAnimationTest, LoopingStateSwingsAndStopReturnsToRest) {
  ASSERT_TRUE(anim.play("Pulse"));
  stepFrames(world, 30, 1.0f / 60);  // half a swing: the top
  EXPECT_NEAR(object.transform().localScale().x, 3.0f, 1e-3);
  stepFrames(world, 30, 1.0f / 60);  // back at rest, and still playing
  EXPECT_NEAR(object.transform().localScale().x, 2.0f, 1e-3);
  EXPECT_EQ(anim.currentState(), "Pulse");
  stepFrames(world, 20, 1.0f / 60);
  anim.stop();
  EXPECT_EQ(object.transform().localScale(), Vec3(2));
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(TransformAnimationTest, OneShotEndsAtRestAndUnknownStatesAreReported) {
  LogCapture log;
  ASSERT_TRUE(anim.play("Flick"));
  stepFrames(world, 15, 1.0f / 60);
  EXPECT_GT(object.transform().localEulerAngles().z, 10.0f);
  // 15 + 20 frames make 0.58 s, past Flick's 0.5 s.
  stepFrames(world, 20, 1.0f / 60);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_NEAR(object.transform().localEulerAngles().z, 0.0f, 1e-3);
  EXPECT_FALSE(anim.play("Dance"));
  EXPECT_TRUE(log.contains("has no state \"Dance\""));
}

TEST_F(TransformAnimationTest, RunsOnRealTimeUnderATimeScaleOfZero) {
  world.setTimeScale(0);
  anim.play("Pulse");
  stepFrames(world, 30, 1.0f / 60);
  EXPECT_NEAR(object.transform().localScale().x, 3.0f, 1e-3);
}

}  // namespace
}  // namespace mh::test
