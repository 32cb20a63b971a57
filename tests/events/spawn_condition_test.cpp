// The condition triggers on the event steps' variables: each action, when they check, and when
// they stop.
#include "game/events/spawn_condition.h"
#include "game/events/spawn_condition_bool.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

using game::EventSetting;
using game::SpawnAction;
using game::SpawnCondition;
using game::SpawnConditionBool;

// Adds to the shared event fixture a target that counts its wakes and a gift template whose copies
// do the same, so a test can tell which of the two a trigger sent its message to.
class SpawnConditionTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    world.templates().add("templates/gift.json", [](World& w, std::string&) {
      SceneObject& o = w.create("Gift");
      o.tag = "Gift";
      o.add<Receiver>();
      return &o;
    });
    target.add<Receiver>();
  }
  // The trigger checks on every frame and watches globalInt[1] by default. Its position is off the
  // origin so that a spawned copy can be seen to appear where the trigger stands.
  SpawnCondition& trigger(SpawnAction action) {
    World::Build build(world);
    auto& c = world.create("Trigger").add<SpawnCondition>();
    c.transform().setPosition({3, 0, 1});
    c.eventAction = action;
    c.targetObject = &target;
    c.targetTemplate = {"templates/gift.json"};
    c.sendMsgPass = "Wake";
    c.keepUpdate = true;
    return c;
  }
  // Made while the fixture is constructed, after the base class's world and before SetUp, which is
  // why SetUp can already add a Receiver to it.
  SceneObject& target = world.create("Target");
};

TEST_F(SpawnConditionTest, EachActionOnceTheVariableMeetsTheCondition) {
  struct Row {
    SpawnAction action;
    bool active;  // the target afterwards
    int wakes;    // messages the target got
    bool removed;
  } rows[] = {{SpawnAction::Enable, true, 1, false},
              {SpawnAction::Disable, false, 1, false},
              {SpawnAction::None, true, 1, false},
              {SpawnAction::Delete, true, 0, true}};
  // Triggers of earlier rows stay in the world and watch the same variable. As it goes back to 0
  // and then to 1 for the next row, a wake count of exactly 1 also shows that the stopped ones do
  // not fire again.
  for (const Row& r : rows) {
    EventSetting::globalInt[1] = 0;
    // Only Enable starts with a hidden target; the other actions start with a visible one, so
    // Enable and Disable each have something to change.
    target.setActive(r.action != SpawnAction::Enable);
    target.get<Receiver>()->wakes = 0;
    auto& c = trigger(r.action);
    stepFrames(world, 2);
    EXPECT_EQ(target.get<Receiver>()->wakes, 0);
    EventSetting::globalInt[1] = 1;
    stepFrames(world, 3);  // passes once, then stops checking
    // Delete has to be the last row: it destroys the target that all rows share, and the return
    // ends the whole test before the reference is used again.
    if (r.removed) {
      EXPECT_FALSE(world.findPath("Target"));
      return;
    }
    EXPECT_EQ(target.activeSelf(), r.active) << int(r.action);
    EXPECT_EQ(target.get<Receiver>()->wakes, r.wakes) << int(r.action);
    EXPECT_TRUE(c.stop);
  }
}

TEST_F(SpawnConditionTest, ASpawnedCopyGetsTheMessageAndTheConditionCanBeAnyComparison) {
  EventSetting::globalInt[1] = 5;
  auto& c = trigger(SpawnAction::Spawn);
  // 5 is less than 6, so the condition holds from the start: one spawn from the start check and
  // one from each of three frames make four.
  c.condition = game::ConditionChecker::Less;
  c.conditionValue = 6;
  c.stopCheckingWhenPass = false;
  c.destroyWhenPass = false;
  stepFrames(world, 3);
  auto gifts = world.findAllWithTag("Gift");
  ASSERT_EQ(gifts.size(), 4u);  // at start and on each frame while it holds
  EXPECT_EQ(gifts[0]->transform().position(), Vec3(3, 0, 1));
  for (SceneObject* g : gifts) EXPECT_EQ(g->get<Receiver>()->wakes, 1);
  EXPECT_EQ(target.get<Receiver>()->wakes, 0);

  c.destroyWhenPass = true;
  Handle<SceneObject> own(c.object());
  stepFrames(world, 1);
  EXPECT_FALSE(own);
}

TEST_F(SpawnConditionTest, ABooleanTriggerCanHideItsTargetOnEveryFrameItFails) {
  // The pointer carries the component out of the block, so that the Build scope has ended before
  // the first frame is stepped.
  SpawnConditionBool* made = nullptr;
  {
    World::Build build(world);
    made = &world.create("Gate").add<SpawnConditionBool>();
    made->boolId = 9;
    made->eventAction = SpawnAction::Enable;
    made->targetObject = &target;
    made->keepUpdate = true;
    made->disableWhenFail = true;
  }
  SpawnConditionBool& c = *made;
  stepFrames(world, 1);
  EXPECT_FALSE(target.activeSelf());
  target.setActive(true);
  stepFrames(world, 1);
  EXPECT_FALSE(target.activeSelf());  // hidden again while the boolean differs
  EventSetting::globalBoolean[9] = true;
  stepFrames(world, 1);
  EXPECT_TRUE(target.activeSelf());
  EXPECT_TRUE(c.stop);
}

TEST_F(SpawnConditionTest, AVariableOutsideTheTableIsNamedOnceAndChecksStop) {
  auto& c = trigger(SpawnAction::None);
  // The table has 300 entries, so 300 is the first id past its end. Three frames with a single log
  // line show that the check is not tried again.
  c.varId = 300;
  stepFrames(world, 3);
  EXPECT_EQ(log.count("varId 300 is outside 0..299"), 1);
  EXPECT_EQ(target.get<Receiver>()->wakes, 0);
}

}  // namespace
}  // namespace mh::test
