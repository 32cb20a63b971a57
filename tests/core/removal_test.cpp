/*
 * Checks that a removal is only marked when asked for and carried out at the end of a frame, for
 * objects, their children and single components. Each test takes handles first, steps the world,
 * and then asks the handles, because plain references dangle by then.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/core/recorder.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// Asks for its own object's removal in its per-frame call, and checks it is still there afterwards.
class SelfRemover : public Component {
 public:
  // Points at a flag in the test, because this component is gone before the result is read. It
  // must be set before the first frame.
  bool* markedButNotFound = nullptr;
  void onFrame() override {
    world().remove(object());
    *markedButNotFound = object().removing() && world().find(object().name) == nullptr;
  }
};

TEST(Removal, TakesEffectAtTheEndOfTheFrameAndHandlesReadEmptyAfterwards) {
  World world;
  Journal j;
  SceneObject& parent = world.create("parent");
  // Only the parent asks for removal; the child goes because it hangs below it.
  SceneObject& child = world.create("child", &parent);
  child.add<Recorder>(&j);
  bool markedButNotFound = false;
  auto& remover = parent.add<SelfRemover>();
  remover.markedButNotFound = &markedButNotFound;
  Handle<SceneObject> hParent(parent), hChild(child);
  Handle<SelfRemover> hRemover(remover);

  world.step(1.0f / 60);
  EXPECT_TRUE(markedButNotFound);
  EXPECT_FALSE(hParent);
  EXPECT_FALSE(hChild);
  EXPECT_FALSE(hRemover);
  // The child saw its whole frame, then was disabled and removed.
  EXPECT_LT(j.indexOf("child.gui"), j.indexOf("child.disabled"));
  EXPECT_LT(j.indexOf("child.disabled"), j.indexOf("child.removed"));
  EXPECT_TRUE(world.objects().empty());
}

TEST(Removal, ObjectIsStillReachableUntilTheFrameEnds) {
  World world;
  SceneObject& o = world.create("o");
  Handle<SceneObject> h(o);
  world.remove(o);
  EXPECT_TRUE(h);                       // asked for, not yet done
  EXPECT_EQ(world.find("o"), nullptr);  // but no longer found
  world.step(1.0f / 60);
  EXPECT_FALSE(h);
}

TEST(Removal, DelayedRemovalWaitsScaledSeconds) {
  World world;
  SceneObject& o = world.create("o");
  Handle<SceneObject> h(o);
  world.remove(o, 0.5f);
  // 29 frames make about 0.483 seconds, still short of 0.5; the 30th reaches it. The time scale is
  // left alone here.
  stepFrames(world, 29, 1.0f / 60);
  EXPECT_TRUE(h);
  stepFrames(world, 1, 1.0f / 60);
  EXPECT_FALSE(h);
}

TEST(Removal, HandleStaysEmptyWhenItsSlotIsReused) {
  World world;
  Handle<SceneObject> old(world.create("first"));
  world.remove(*old);
  world.step(0.01f);
  world.create("second");  // may take the freed slot
  // The handle must not start to refer to the new object, even if that sits in the same slot.
  EXPECT_FALSE(old);
  EXPECT_EQ(old.get(), nullptr);
}

TEST(Removal, RemovingOneComponentLeavesTheObject) {
  World world;
  Journal j;
  SceneObject& o = world.create("o");
  auto& r = o.add<Recorder>(&j);
  Handle<Recorder> h(r);
  // Takes the component, not its object, and like an object it goes at the end of the step.
  world.remove(r);
  world.step(0.01f);
  EXPECT_FALSE(h);
  EXPECT_EQ(o.get<Recorder>(), nullptr);
  EXPECT_EQ(j.count("o.removed"), 1);
}

}  // namespace
}  // namespace mh::test
