/*
 * Steps a small animation state machine frame by frame and checks its state, its playing time and
 * the resulting pose. animatorModel puts a graph on the shared test model, the fixture registers
 * the result, and an Animator refers to it by name. The x position of the spine tells the clips
 * apart: 1 for idle, 3 for Walk, 5 for Hurt and 7 for Attack1. The last two tests break the model
 * on purpose, to see check give the reason and registration stop the program.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/anim/test_model.h"

namespace mh::test {
namespace {

using Kind = AnimatorParameter::Kind;

// Idle <-> Walk on the bool "run"; "attack" (trigger) from Idle to Attack, which returns to Idle
// when it has played through; "hurt" (trigger) from any state to Hurt.
Model animatorModel() {
  Model m = testModel("animator.Wolf");
  AnimatorGraph& g = m.animator;
  g.parameters = {{"run", Kind::Bool}, {"attack", Kind::Trigger}, {"hurt", Kind::Trigger}};
  g.states = {{"Idle", "idle"}, {"Walk", "Walk", 2.0f}, {"Attack", "Attack1"}, {"Hurt", "Hurt"}};
  // Each entry gives source, target, conditions, fade in seconds and optionally an exit time in
  // clip lengths. An empty source stands for any state, and an exit time of 1 waits until the clip
  // has played through once.
  g.transitions = {
      {"", "Hurt", {{"hurt"}}, 0},
      {"Idle", "Walk", {{"run", true}}, 0.2f},
      {"Walk", "Idle", {{"run", false}}, 0.2f},
      {"Idle", "Attack", {{"attack"}}, 0},
      {"Attack", "Idle", {}, 0, 1.0f},
      {"Hurt", "Idle", {}, 0, 1.0f},
  };
  return m;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Runs before every test, so the global registry has to accept a model of the same name again.
  void SetUp() override { ModelRegistry::global().add(animatorModel()); }
  World world;
  // Initialised during construction and so before SetUp registers the model: setting the name must
  // not need the model yet. It uses world, which therefore has to be declared first.
  Animator& animator = [this]() -> Animator& {
    auto& a = world.create("wolf").add<Animator>();
    a.model = "animator.Wolf";
    return a;
  }();
  void frame(float dt = 0.1f) { world.step(dt); }
  float spine() { return animator.pose().bone("Spine")->position.x; }
};

TEST_F(AnimatorTest, BoolParameterDrivesTransitionsBothWays) {
  frame();
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.setBool("run", true);
  EXPECT_TRUE(animator.getBool("run"));
  frame();
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_TRUE(animator.inTransition());
  // The frame that takes the transition already advances the fade: 0.1 s of 0.2 s is a weight of
  // 0.5, which puts the spine at 2.
  EXPECT_NEAR(spine(), 0.5f * 3 + 0.5f * 1, 1e-5);  // halfway through the 0.2 s fade
  frame();
  EXPECT_FALSE(animator.inTransition());
  EXPECT_FLOAT_EQ(spine(), 3);
  EXPECT_NEAR(animator.normalizedTime(), 0.4f, 1e-5);  // two frames of the 1 s clip at the state's speed 2

  frame();  // stays while the bool holds
  EXPECT_EQ(animator.currentState(), "Walk");
  animator.setBool("run", false);
  frame();
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsUsedUp) {
  frame();
  animator.setTrigger("attack");
  frame();
  EXPECT_EQ(animator.currentState(), "Attack");
  EXPECT_FALSE(animator.isTriggerSet("attack"));
  // The transition has no fade, so the pose is purely that of the attack in the same frame.
  EXPECT_FLOAT_EQ(spine(), 7);

  // The attack clip plays once (0.5 s), holds its end and then leaves on its exit time.
  for (int i = 0; i < 4; ++i) frame();
  // The entering frame and these four add up to the clip's 0.5 s, yet the state has not changed;
  // it is left in one of the next two frames.
  EXPECT_EQ(animator.currentState(), "Attack");
  frame();
  frame();
  EXPECT_EQ(animator.currentState(), "Idle");

  // A trigger with no transition out of the current state waits until one can use it.
  animator.setBool("run", true);
  frame();
  animator.setTrigger("attack");
  frame();
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_TRUE(animator.isTriggerSet("attack"));
  // Without this the waiting trigger could fire as soon as Idle is back, and the test would end in
  // Attack.
  animator.resetTrigger("attack");
  animator.setBool("run", false);
  frame();
  frame();
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionWinsButNeverReentersItsTarget) {
  animator.setBool("run", true);
  frame();
  // The current state is Walk, which has no transition on "hurt" of its own, so only the any-state
  // entry can answer.
  animator.setTrigger("hurt");
  frame();
  EXPECT_EQ(animator.currentState(), "Hurt");
  EXPECT_FLOAT_EQ(spine(), 5);
  animator.setTrigger("hurt");  // already hurt: waits, does not restart the state
  frame();
  EXPECT_EQ(animator.currentState(), "Hurt");
  // Two frames make 0.2 s of the 0.4 s clip, so 0.5. A restart would have given 0.1 / 0.4 = 0.25.
  EXPECT_NEAR(animator.normalizedTime(), 0.2f / 0.4f, 1e-5);
}

TEST_F(AnimatorTest, PlayJumpsToAStateByName) {
  frame();
  EXPECT_TRUE(animator.play("Attack"));
  // No frame is stepped after play, so both the state and the pose have to change within the call.
  EXPECT_EQ(animator.currentState(), "Attack");
  EXPECT_FLOAT_EQ(spine(), 7);
  frame();
  EXPECT_TRUE(animator.play("Attack"));  // again: from its start
  // The frame before had moved the time on, so zero proves the restart.
  EXPECT_EQ(animator.normalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
  LogCapture log;
  frame();
  animator.setBool("fly", true);
  animator.setBool("fly", true);
  animator.setBool("attack", true);  // a trigger, not a bool
  EXPECT_FALSE(animator.play("Swim"));
  EXPECT_FALSE(animator.getBool("fly"));
  // Two setBool calls and one getBool used this name, and together they leave a single line.
  EXPECT_EQ(log.count("no bool parameter \"fly\""), 1);
  EXPECT_EQ(log.count("no bool parameter \"attack\""), 1);
  EXPECT_EQ(log.count("no state \"Swim\""), 1);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST(AnimatorModel, InconsistentModelsAreRejectedWithTheReason) {
  struct Case {
    const char* expected;
    void (*breakIt)(Model&);
  };
  const Case cases[] = {
      {"clip \"idle\" is declared twice", [](Model& m) { m.addClip("idle", 1); }},
      {"needs a positive length", [](Model& m) { m.addClip("Bad", 0); }},
      {"bone 9, which does not exist",
       [](Model& m) { m.addClip("Bad", 1).animate(9, [](float) { return BoneTransform{}; }); }},
      {"state \"Fly\" plays unknown clip \"fly\"",
       [](Model& m) {
         m.animator.states.push_back({"Fly", "fly"});
       }},
      {"unknown state \"Swim\"",
       [](Model& m) {
         m.animator.transitions.push_back({"Idle", "Swim", {{"run"}}});
       }},
      {"unknown parameter \"jump\"",
       [](Model& m) {
         m.animator.transitions.push_back({"Idle", "Walk", {{"jump"}}});
       }},
      {"needs a condition or an exit time",
       [](Model& m) {
         m.animator.transitions.push_back({"Idle", "Walk", {}});
       }},
      {"trigger \"hurt\" can only be waited for",
       [](Model& m) {
         m.animator.transitions.push_back({"Idle", "Walk", {{"hurt", false}}});
       }},
      {"entry state \"Sleep\" does not exist", [](Model& m) { m.animator.entry = "Sleep"; }},
  };
  // The unbroken model has to pass first, so that each message below comes from its one change.
  EXPECT_EQ(animatorModel().check(), "");
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one fault from hiding the next.
    Model m = animatorModel();
    c.breakIt(m);
    EXPECT_NE(m.check().find(c.expected), std::string::npos) << m.check();
  }
}

TEST(AnimatorModelDeathTest, RegisteringABrokenModelStopsTheProgram) {
  Model m = animatorModel();
  m.animator.entry = "Sleep";
  // The statement runs in a child process, so this process's registry is not changed. The text is
  // matched against what the child writes to standard error.
  EXPECT_DEATH(ModelRegistry::global().add(std::move(m)), "entry state");
}

}  // namespace
}  // namespace mh::test
