#include <gtest/gtest.h>

#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "tests/core/recorder.h"

namespace mh::test {
namespace {

TEST(Lifecycle, CreatedEnabledAndFirstFrameComeBeforeAnyPerFrameCall) {
  World world;
  Journal j;
  {
    World::Build build(world);
    world.create("a").add<Recorder>(&j);
    world.create("b").add<Recorder>(&j);
  }
  world.step(1.0f / 60);
  // Both objects are created and enabled before anyone's first frame, and every first frame runs
  // before the first per-frame call.
  const std::vector<std::string> expected = {"a.created", "a.enabled", "b.created", "b.enabled", "a.first", "b.first",
                                             "a.frame",   "b.frame",   "a.after",   "b.after",   "a.gui",   "b.gui"};
  EXPECT_EQ(j.entries, expected);
}

// A recorder that also journals each resume of a timed sequence waiting one frame at a time.
class SequencedRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  Sequence Wait_EachFrame() {
    for (;;) {
      co_await nextFrame();
      journal->add(who(), "sequence");
    }
  }
};

TEST(Lifecycle, TimedSequencesResumeAfterEveryFrameCallAndBeforeAnyAfterFrameCall) {
  // After-frame calls (the follow camera) must see what this frame's sequences did, and
  // sequences must see what this frame's per-frame calls did.
  World world;
  Journal j;
  auto& a = world.create("a").add<SequencedRecorder>(&j);
  auto& b = world.create("b").add<SequencedRecorder>(&j);
  world.step(0.02f);
  a.Wait_EachFrame();
  b.Wait_EachFrame();
  for (int frame = 0; frame < 2; ++frame) {
    j.entries.clear();
    world.step(0.02f);  // exactly one physics step
    const std::vector<std::string> expected = {"a.physics",  "b.physics", "a.frame", "b.frame", "a.sequence",
                                               "b.sequence", "a.after",   "b.after", "a.gui",   "b.gui"};
    EXPECT_EQ(j.entries, expected) << "frame " << frame;
  }
}

TEST(Lifecycle, PhysicsStepsFollowScaledTimeInFixedSteps) {
  World world;
  Journal j;
  world.create("a").add<Recorder>(&j);
  world.step(0.05f);  // 2 steps of 0.02, 0.01 carried over
  EXPECT_EQ(j.count("a.physics"), 2);
  world.step(0.01f);  // carried 0.01 + 0.01 = one more step
  EXPECT_EQ(j.count("a.physics"), 3);
  world.setTimeScale(0);
  world.step(0.1f);
  EXPECT_EQ(j.count("a.physics"), 3);
  world.setTimeScale(2);
  world.step(0.02f);  // 0.04 scaled seconds
  EXPECT_EQ(j.count("a.physics"), 5);
}

TEST(Lifecycle, FrameTimeIsCappedBeforeScaling) {
  World world;
  world.setTimeScale(4);
  world.step(1.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 4.0f / 3.0f);
  EXPECT_NEAR(world.time().time, 4.0 / 3.0, 1e-6);
  EXPECT_NEAR(world.time().unscaledTime, 1.0 / 3.0, 1e-6);
}

// A copy is configured between its creation and its first frame.
class Configured : public Component {
 public:
  int setting = 0;
  int seenAtCreation = -1;
  int seenAtFirstFrame = -1;
  void onCreated() override { seenAtCreation = setting; }
  void onFirstFrame() override { seenAtFirstFrame = setting; }
};

TEST(Lifecycle, TemplateCopyIsCreatedBeforeItIsHandedBackAndConfiguredBeforeItsFirstFrame) {
  World world;
  world.templates().add("templates/thing.json", [](World& w, std::string&) {
    SceneObject& o = w.create("Thing");
    o.add<Configured>().setting = 1;
    return &o;
  });
  SceneObject* copy = world.instantiate({"templates/thing.json"}, {1, 2, 3}, Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  auto* c = copy->get<Configured>();
  EXPECT_EQ(c->seenAtCreation, 1);  // created with its template's field values
  c->setting = 7;                   // the caller configures it
  world.step(1.0f / 60);
  EXPECT_EQ(c->seenAtFirstFrame, 7);
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
}

TEST(Lifecycle, ComponentsOfInactiveObjectsAreCreatedOnActivation) {
  World world;
  Journal j;
  SceneObject* level = nullptr;
  {
    World::Build build(world);
    level = &world.create("level");
    level->setActive(false);
    world.create("target", level).add<Recorder>(&j);
  }
  world.step(1.0f / 60);
  EXPECT_TRUE(j.entries.empty());
  level->setActive(true);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"target.created", "target.enabled"}));
  world.step(1.0f / 60);
  EXPECT_EQ(j.count("target.first"), 1);
  level->setActive(false);
  EXPECT_EQ(j.count("target.disabled"), 1);
  world.step(1.0f / 60);
  EXPECT_EQ(j.count("target.frame"), 1);  // no per-frame calls while inactive
  level->setActive(true);
  EXPECT_EQ(j.count("target.created"), 1);  // created once only
  EXPECT_EQ(j.count("target.enabled"), 2);
}

TEST(Lifecycle, DisabledComponentGetsNoFirstFrameUntilEnabled) {
  World world;
  Journal j;
  Recorder* r = nullptr;
  {
    World::Build build(world);
    r = &world.create("a").add<Recorder>(&j);
    r->setEnabled(false);
  }
  world.step(1.0f / 60);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"a.created"}));
  r->setEnabled(true);
  world.step(1.0f / 60);
  EXPECT_EQ(j.count("a.enabled"), 1);
  EXPECT_EQ(j.count("a.first"), 1);
  EXPECT_EQ(j.count("a.frame"), 1);
}

// Components that override only some of the per-frame hooks, one through a base class and one
// where the override is private.
class FrameOnly : public Component {
 public:
  explicit FrameOnly(Journal* j) : journal(j) {}
  Journal* journal;
  void onFrame() override { journal->add(object().name, "frame"); }
};
class InheritsFrame : public FrameOnly {
 public:
  using FrameOnly::FrameOnly;
  void onGui() override { journal->add(object().name, "gui"); }
};
class PrivateAfterFrame : public Component {
 public:
  explicit PrivateAfterFrame(Journal* j) : journal(j) {}
  Journal* journal;

 private:
  void onAfterFrame() override { journal->add(object().name, "after"); }
};

TEST(Lifecycle, EachHookReachesTheComponentsThatOverrideItInTheOrderAdded) {
  static_assert(frameHooksOf<FrameOnly>() == kFrameHook);
  static_assert(frameHooksOf<InheritsFrame>() == (kFrameHook | kGuiHook));
  static_assert(frameHooksOf<PrivateAfterFrame>() == kAfterFrameHook);
  static_assert(frameHooksOf<Recorder>() == kEveryFrameHook);
  World world;
  Journal j;
  SceneObject& a = world.create("a");
  a.add<FrameOnly>(&j);
  world.create("b").add<Recorder>(&j);
  world.create("c").add<InheritsFrame>(&j);
  world.create("d").add<PrivateAfterFrame>(&j);
  SceneObject& e = world.create("e");
  e.add<FrameOnly>(&j);
  world.step(0.02f);
  std::vector<std::string> expected = {"b.first", "b.physics", "a.frame", "b.frame", "c.frame",
                                       "e.frame", "b.after",   "d.after", "b.gui",   "c.gui"};
  j.entries.erase(j.entries.begin(), j.entries.begin() + 2);  // b's created and enabled
  EXPECT_EQ(j.entries, expected);

  // Gone or inactive components drop out of every hook; one added later joins at the end.
  world.remove(a);
  e.setActive(false);
  world.step(0.02f);
  world.create("f").add<InheritsFrame>(&j);
  j.entries.clear();
  world.step(0.02f);
  expected = {"b.physics", "b.frame", "c.frame", "f.frame", "b.after", "d.after", "b.gui", "c.gui", "f.gui"};
  EXPECT_EQ(j.entries, expected);
}

}  // namespace
}  // namespace mh::test
