/*
 * Checks how a ClipAnimation turns playing clips into a pose as the world is stepped: fades,
 * layers, bone masks, clip time and wrapping. The fixture's model has clips that put constant
 * offsets on bones, so a bone's x tells which clips were mixed and in what shares. Tests change
 * states, step the world with frame(), then read weights, times or x(). The last test composes a
 * hand-built skeleton without the fixture.
 */
#include "engine/anim/clip_animation.h"

#include <gtest/gtest.h>

#include "engine/anim/register.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "tests/anim/test_model.h"

namespace mh::test {
namespace {

class ClipAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { ModelRegistry::global().add(testModel("clips.Lion")); }

  World world;
  SceneObject& lion = world.create("lion");
  // Members initialise in declaration order, so world and lion must stay above this one. The model
  // name is set here before SetUp registers that model.
  ClipAnimation& anim = [this]() -> ClipAnimation& {
    auto& a = lion.add<ClipAnimation>();
    a.model = "clips.Lion";
    return a;
  }();

  void frame(float dt = 0.1f) { world.step(dt); }
  float x(const char* bone) { return anim.pose().bone(bone)->position.x; }
};

// Each 0.1 s frame moves a 0.3 s fade on by a third. After the first, Walk weighs 1/3 and idle
// 2/3, so Spine reads 3 * 1/3 + 1 * 2/3 = 1.667.
TEST_F(ClipAnimationTest, CrossFadeMovesWeightsOverTheFadeTime) {
  anim.play("idle");
  frame();
  anim.crossFade("Walk", 0.3f);
  const float walkWeight[] = {1 / 3.0f, 2 / 3.0f, 1};
  for (float w : walkWeight) {
    frame();
    EXPECT_NEAR(anim.state("Walk")->weight(), w, 1e-5);
    EXPECT_NEAR(anim.state("idle")->weight(), 1 - w, 1e-5);
    EXPECT_NEAR(x("Spine"), 3 * w + 1 * (1 - w), 1e-5);
  }
  EXPECT_FALSE(anim.isPlaying("idle"));
  EXPECT_TRUE(anim.isPlaying("Walk"));
  EXPECT_EQ(anim.currentClip(), "Walk");
}

TEST_F(ClipAnimationTest, CrossFadeAskedForEveryFrameStillEndsOnTime) {
  anim.play("idle");
  for (int i = 0; i < 3; ++i) {
    // Repeating the request must not restart the fade. Were each call to begin a new 0.3 s fade
    // from the current weight, Walk would reach 1/3, 5/9 and 19/27, still short of 1.
    anim.crossFade("Walk", 0.3f);
    frame();
  }
  EXPECT_FALSE(anim.isPlaying("idle"));
  EXPECT_FLOAT_EQ(anim.state("Walk")->weight(), 1);
  // The walk, already playing, keeps its time when faded to again.
  anim.crossFade("Walk", 0.3f);
  // Three frames in the loop plus this one make 0.4 s; a rewind would give 0.1.
  frame();
  EXPECT_NEAR(anim.state("Walk")->time, 0.4f, 1e-5);
}

TEST_F(ClipAnimationTest, HigherLayerPlaysOverLowerOnes) {
  anim.state("Hurt")->layer = 10;
  anim.play("idle");
  anim.play("Hurt");  // another layer: the idle keeps playing under it
  frame();
  EXPECT_TRUE(anim.isPlaying("idle"));
  EXPECT_FLOAT_EQ(x("Leg"), 5);
  EXPECT_EQ(anim.currentClip(), "Hurt");

  // A part-weighted upper layer leaves the rest of the weight to the layers below.
  anim.stop("Hurt");
  anim.crossFade("Hurt", 0.2f);
  frame();
  EXPECT_NEAR(x("Leg"), 0.5f * 5 + 0.5f * 1, 1e-5);

  // The hurt clip plays once (0.4 s); then the idle underneath shows again.
  for (int i = 0; i < 4; ++i) frame();
  // With the frame before the loop, Hurt has run at least 0.5 s, past its 0.4 s length.
  EXPECT_FALSE(anim.isPlaying("Hurt"));
  EXPECT_FLOAT_EQ(x("Leg"), 1);
  EXPECT_EQ(anim.currentClip(), "idle");
}

TEST_F(ClipAnimationTest, MixingTransformRestrictsAStateToABoneSubtree) {
  AnimationState* attack = anim.state("Attack1");
  attack->layer = 1;
  ASSERT_TRUE(attack->addMixingTransform("Spine"));
  EXPECT_FALSE(attack->addMixingTransform("Tail"));
  anim.play("Walk");
  anim.play("Attack1");
  frame();
  const std::pair<const char*, float> expected[] = {{"Root", 3},  {"Hips", 3}, {"Leg", 3},
                                                    {"Spine", 7}, {"Head", 7}, {"Arm", 7}};
  for (auto& [bone, value] : expected) EXPECT_FLOAT_EQ(x(bone), value) << bone;

  // Without recursion only the bone itself is taken; masks add up.
  attack->clearMixingTransforms();
  // The clear comes first because masks add up: with the recursive Spine mask still there, Head
  // would read 7 instead of Walk's 3.
  attack->addMixingTransform("Spine", /*recursive*/ false);
  attack->addMixingTransform("Leg");
  frame();
  EXPECT_FLOAT_EQ(x("Spine"), 7);
  EXPECT_FLOAT_EQ(x("Leg"), 7);
  EXPECT_FLOAT_EQ(x("Head"), 3);
  EXPECT_FLOAT_EQ(x("Hips"), 3);
}

TEST_F(ClipAnimationTest, SpeedAndTimeScaleDriveTheClock) {
  AnimationState* ramp = anim.state("Ramp");
  ramp->speed = 1.5f;
  anim.play("Ramp");
  frame(0.2f);
  EXPECT_NEAR(ramp->time, 0.3f, 1e-5);
  EXPECT_NEAR(x("Root"), 0.3f, 1e-5);

  world.setTimeScale(0.5f);
  // Both factors multiply the step: 0.2 * 0.5 * 1.5 adds 0.15 to 0.3.
  frame(0.2f);
  EXPECT_NEAR(ramp->time, 0.45f, 1e-5);
  world.setTimeScale(0);
  frame(0.2f);
  EXPECT_NEAR(ramp->time, 0.45f, 1e-5);
  world.setTimeScale(1);

  ramp->speed = -1;
  // Negative speed runs the clip backwards: 0.45 - 0.25 = 0.2 s, a tenth of the 2 s length.
  frame(0.25f);
  EXPECT_NEAR(ramp->time, 0.2f, 1e-5);
  EXPECT_NEAR(ramp->normalizedTime(), 0.1f, 1e-5);
}

TEST_F(ClipAnimationTest, WrapModeDecidesWhatHappensAtTheEnd) {
  struct Case {
    WrapMode wrap;
    bool stillPlaying;
    float rootAfter;  // Ramp is 2 s long; sampled after 2.5 s
  };
  const Case cases[] = {{WrapMode::Loop, true, 0.5f}, {WrapMode::Clamp, true, 2.0f}, {WrapMode::Once, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.wrap));
    // play() keeps the time of a clip that is already running, and Loop and Clamp leave Ramp
    // running, so each case stops it first.
    anim.stop();
    anim.state("Ramp")->speed = 1;
    anim.state("Ramp")->wrap = c.wrap;
    anim.play("Ramp");
    for (int i = 0; i < 10; ++i) frame(0.25f);
    EXPECT_EQ(anim.isPlaying("Ramp"), c.stillPlaying);
    EXPECT_NEAR(x("Root"), c.rootAfter, 1e-4);  // a stopped clip leaves the rest pose (offset 0)
  }
}

TEST_F(ClipAnimationTest, PlayStopsItsLayerAndKeepsARunningClipsTime) {
  anim.play("idle");
  frame();
  anim.play("idle");
  frame();
  EXPECT_NEAR(anim.state("idle")->time, 0.2f, 1e-5);
  anim.playFromStart("idle");
  EXPECT_EQ(anim.state("idle")->time, 0);

  anim.play("Walk");
  EXPECT_FALSE(anim.isPlaying("idle"));
  ASSERT_EQ(anim.playingStates().size(), 1u);
  anim.stop();
  EXPECT_FALSE(anim.isPlaying());
  frame();
  // Neither idle (1) nor Walk (3) gives Hips this value, so it shows that both are gone from the
  // pose.
  EXPECT_FLOAT_EQ(x("Hips"), 0.5f);  // the rest pose
}

TEST_F(ClipAnimationTest, UnknownClipsAndModelsAreReportedOnce) {
  LogCapture log;
  EXPECT_FALSE(anim.crossFade("Swim"));
  EXPECT_FALSE(anim.crossFade("Swim"));
  EXPECT_EQ(anim.state("Swim"), nullptr);
  // Three lookups failed, two fades and one state(), yet the name is logged once.
  EXPECT_EQ(log.count("\"Swim\""), 1);
  EXPECT_TRUE(log.contains("lion"));

  auto& other = world.create("ghost").add<ClipAnimation>();
  other.model = "no such model";
  EXPECT_FALSE(other.play("idle"));
  EXPECT_TRUE(log.contains("there is no model named \"no such model\""));
  EXPECT_TRUE(other.pose().local.empty());
}

TEST_F(ClipAnimationTest, SceneFilesConfigureItThroughReflection) {
  registerAnimTypes();
  const TypeInfo* type = TypeRegistry::global().find("ClipAnimation");
  ASSERT_NE(type, nullptr);
  auto& configured = world.create("deer").add<ClipAnimation>();
  ASSERT_TRUE(setField(configured, "model", Value("clips.Lion")));
  ASSERT_TRUE(setField(configured, "clip", Value("Walk")));
  frame();  // first frame: the clip starts by itself
  EXPECT_TRUE(configured.isPlaying("Walk"));
  ASSERT_TRUE(type->op("CrossFade")->call(type->self(configured), Value("idle")));
  EXPECT_TRUE(configured.isPlaying("idle"));

  // The renderer finds the pose through the interface.
  PoseSource* source = world.find("deer")->get<PoseSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->pose().local.size(), 6u);
}

TEST(Pose, ModelSpaceComposesParentsFirst) {
  Skeleton s;
  s.addBone("Root", {}, {{0, 1, 0}, angleAxis(90, kUp)});
  s.addBone("Head", "Root", {{0, 0, 2}, {1, 0, 0, 0}});
  Pose p{&s, {s.bones()[0].rest, s.bones()[1].rest}};
  auto world = p.modelSpace();
  // Root's quarter turn takes Head's local (0, 0, 2) to (2, 0, 0), then Root's position adds (0,
  // 1, 0), giving (2, 1, 0). Without the parent's turn it would be (0, 1, 2).
  Vec3 head = Vec3(world[1] * Vec4(0, 0, 0, 1));
  EXPECT_NEAR(head.x, 2, 1e-5);  // forward 2, turned 90 degrees to the right
  EXPECT_NEAR(head.y, 1, 1e-5);
  EXPECT_NEAR(head.z, 0, 1e-5);
  EXPECT_EQ(p.bone("Tail"), nullptr);
}

}  // namespace
}  // namespace mh::test
