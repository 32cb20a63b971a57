/*
 * Checks in which frame a suspended coroutine goes on, for waits on scaled time, real time, the
 * next frame and a condition. A test starts a run on a component, steps its own World by fixed
 * amounts, then looks up the frame in which a step was logged. A run starts inside the call
 * itself, so the frames stepped before that call set the number its wait counts from.
 */
#include <gtest/gtest.h>

#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

class Timed : public Component {
 public:
  std::vector<std::pair<std::string, int64_t>> log;  // step name and the frame it ran in
  void note(const std::string& what) { log.emplace_back(what, world().time().frame); }

  Sequence Wait_Scaled(float s) {
    note("start");
    co_await seconds(s);
    note("scaled");
  }
  Sequence Wait_Real(float s) {
    co_await realSeconds(s);
    note("real");
  }
  Sequence Wait_Frames() {
    note("f0");
    co_await nextFrame();
    note("f1");
    co_await nextFrame();
    note("f2");
  }
  // The tag is taken by value so that the coroutine keeps its own copy; a reference to the
  // caller's temporary string would dangle once the call returned at the wait.
  Sequence Wait_Tagged(std::string tag, float s) {
    co_await seconds(s);
    note(tag);
  }
  int64_t frameOf(const std::string& what) const {
    for (auto& [w, f] : log)
      if (w == what) return f;
    // Tests read -1 as "has not run yet".
    return -1;
  }
};

TEST(Sequence, RunsToItsFirstWaitAtOnceAndResumesWhenTheWaitIsOver) {
  World world;
  auto& t = world.create("t").add<Timed>();
  world.step(1.0f / 60);  // frame 1
  t.Wait_Scaled(2.5f);
  EXPECT_EQ(t.frameOf("start"), 1);
  stepFrames(world, 149);
  EXPECT_EQ(t.frameOf("scaled"), -1);
  stepFrames(world, 1);  // 150 frames of 1/60 s = 2.5 s
  EXPECT_EQ(t.frameOf("scaled"), 151);
}

TEST(Sequence, TimeScaleZeroFreezesScaledWaitsOnly) {
  World world;
  auto& t = world.create("t").add<Timed>();
  t.Wait_Scaled(1.0f);
  t.Wait_Real(1.0f);
  world.setTimeScale(0);
  stepFrames(world, 120);
  EXPECT_EQ(t.frameOf("scaled"), -1);
  EXPECT_EQ(t.frameOf("real"), 60);
  world.setTimeScale(1);
  stepFrames(world, 60);
  // The 120 frozen frames added nothing to the scaled wait, so its 60 frames of 1/60 s run from
  // 121 to 180.
  EXPECT_EQ(t.frameOf("scaled"), 180);
}

TEST(Sequence, NextFrameResumesOnceEachFollowingFrame) {
  World world;
  auto& t = world.create("t").add<Timed>();
  world.step(0.01f);
  t.Wait_Frames();
  stepFrames(world, 3, 0.01f);
  EXPECT_EQ(t.frameOf("f0"), 1);
  EXPECT_EQ(t.frameOf("f1"), 2);
  EXPECT_EQ(t.frameOf("f2"), 3);
}

TEST(Sequence, SeveralRunsOfOneSequenceArePendingAtOnce) {
  World world;
  auto& t = world.create("t").add<Timed>();
  t.Wait_Tagged("first", 3.0f);
  stepFrames(world, 60);  // 1 s later
  t.Wait_Tagged("second", 3.0f);
  EXPECT_EQ(world.sequences().pending(), 2u);
  stepFrames(world, 120);
  EXPECT_EQ(t.frameOf("first"), 180);
  EXPECT_EQ(t.frameOf("second"), -1);
  stepFrames(world, 60);
  EXPECT_EQ(t.frameOf("second"), 240);
}

TEST(Sequence, RunDiesWithItsObjectAndIsNeverResumed) {
  World world;
  SceneObject& o = world.create("t");
  auto& t = o.add<Timed>();
  t.Wait_Scaled(0.5f);
  world.remove(o);
  world.step(1.0f / 60);
  EXPECT_EQ(world.sequences().pending(), 0u);
  stepFrames(world, 60);  // nothing may touch the removed component
}

TEST(Sequence, ConditionWaitResumesWhenItHolds) {
  World world;
  auto& t = world.create("t").add<Timed>();
  bool done = false;
  // Parameters are copied into the coroutine's state, while a lambda's captures stay in the lambda
  // object, which could be gone at the resume. The flag itself lives in the test and outlasts the
  // wait.
  struct Waiter {
    static Sequence run(Timed& owner, bool* flag) {
      co_await until([flag] { return *flag; });
      owner.note("done");
    }
  };
  Waiter::run(t, &done);
  stepFrames(world, 5);
  EXPECT_EQ(t.frameOf("done"), -1);
  done = true;
  stepFrames(world, 1);
  EXPECT_EQ(t.frameOf("done"), 6);
}

}  // namespace
}  // namespace mh::test
