/*
 * Drives a GlobalConditionC in a small World and checks what it does once its entry in the static
 * eventVar table reaches conditionValue. The fixture registers the types, supplies a gift template
 * whose copies count their messages, and resets the table before and after a test because static
 * values outlive the World. A test builds a trigger, adjusts its fields and then steps frames; the
 * first check waits for those steps, so late field changes still count. Results are read from
 * Gift-tagged objects, message counts and handles that turn false when their object is removed.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/events/global_condition.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using game::EvAction;
using game::GlobalConditionC;

class Receiver : public Component {
 public:
  int messages = 0;
  void Wake() { ++messages; }
  template <class D>
  static void describe(D& d) {
    d.op("Wake", &Receiver::Wake);
  }
};

class GlobalConditionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerGameTypes();
    TypeRegistry::global().add<Receiver>("Receiver");
    GlobalConditionC::resetGlobals();
    world.templates().add("templates/gift.json", [](World& w, std::string&) {
      SceneObject& o = w.create("Gift");
      o.tag = "Gift";
      o.add<Receiver>();
      return &o;
    });
  }
  void TearDown() override { GlobalConditionC::resetGlobals(); }

  // Leaves eventId and conditionValue at their defaults, which watch eventVar[1] and pass at 1 but
  // not at 0. The reference is good only until the trigger removes itself, so tests that look at
  // it afterwards hold a Handle.
  GlobalConditionC& trigger(EvAction action, bool keepUpdate = false, bool destroyWhenPass = true) {
    World::Build build(world);
    SceneObject& o = world.create("Trigger");
    auto& c = o.add<GlobalConditionC>();
    c.eventAction = action;
    c.keepUpdate = keepUpdate;
    c.destroyWhenPass = destroyWhenPass;
    c.targetTemplate = {"templates/gift.json"};
    return c;
  }

  World world;
};

TEST_F(GlobalConditionTest, DefaultsStayInertUntilTheVariableIsReachedAndThenOnlyWithKeepUpdate) {
  Handle<SceneObject> inert(trigger(EvAction::Spawn).object());
  stepFrames(world, 2);
  GlobalConditionC::eventVar[1] = 1;
  stepFrames(world, 2);
  EXPECT_TRUE(inert);  // checked once at start only
  EXPECT_EQ(world.findAllWithTag("Gift").size(), 0u);

  auto& watching = trigger(EvAction::Spawn, true);
  watching.sendMsgTo = "Wake";
  Handle<SceneObject> self(watching.object());
  stepFrames(world, 3);
  auto gifts = world.findAllWithTag("Gift");
  ASSERT_EQ(gifts.size(), 1u);                        // fired once, then removed itself
  EXPECT_EQ(gifts[0]->get<Receiver>()->messages, 1);  // the copy got the message
  EXPECT_FALSE(self);
}

TEST_F(GlobalConditionTest, KeepUpdateWithoutRemovalFiresEveryFrame) {
  GlobalConditionC::eventVar[1] = 5;
  trigger(EvAction::Spawn, true, false);
  stepFrames(world, 4);
  // First frame: the start check and the per-frame check each spawn; then one per frame.
  EXPECT_EQ(world.findAllWithTag("Gift").size(), 5u);
}

TEST_F(GlobalConditionTest, EnableDeleteAndNoneActOnTheTarget) {
  GlobalConditionC::eventVar[1] = 1;
  SceneObject& door = world.create("Door");
  auto& receiver = door.add<Receiver>();
  door.setActive(false);

  auto& enable = trigger(EvAction::Enable);
  enable.targetObject = &door;
  enable.sendMsgTo = "Wake";
  stepFrames(world, 1);
  EXPECT_TRUE(door.activeSelf());
  EXPECT_EQ(receiver.messages, 1);

  auto& none = trigger(EvAction::None);
  // The first trigger removed itself when it passed, so only this one can raise the count from 1
  // to 2.
  none.targetObject = &door;
  none.sendMsgTo = "Wake";
  stepFrames(world, 1);
  EXPECT_EQ(receiver.messages, 2);

  Handle<SceneObject> doorHandle(door);
  trigger(EvAction::Delete).targetObject = &door;
  stepFrames(world, 1);
  EXPECT_FALSE(doorHandle);
}

TEST_F(GlobalConditionTest, ThresholdAtOrBelowZeroHoldsAtOnce) {
  auto& t = trigger(EvAction::Spawn);
  // The reset table holds 0, and 0 reaches a threshold of 0 at the start check, without
  // keepUpdate.
  t.conditionValue = 0;
  stepFrames(world, 1);
  EXPECT_EQ(world.findAllWithTag("Gift").size(), 1u);
}

TEST_F(GlobalConditionTest, BadEventIdLogsAndDoesNothingAndSpawnWithoutTemplateStillRemovesItself) {
  LogCapture log;
  auto& bad = trigger(EvAction::Spawn);
  bad.eventId = 20;
  // A threshold of -5 would hold for any variable still at 0, so the trigger staying in the world
  // shows that the bad id stopped the check, not a failed comparison.
  bad.conditionValue = -5;
  Handle<SceneObject> badHandle(bad.object());
  stepFrames(world, 1);
  EXPECT_TRUE(log.contains("eventId 20 is outside 0..19"));
  EXPECT_TRUE(badHandle);

  auto& empty = trigger(EvAction::Spawn);
  empty.targetTemplate = {};
  empty.conditionValue = 0;
  Handle<SceneObject> emptyHandle(empty.object());
  stepFrames(world, 1);
  EXPECT_FALSE(emptyHandle);
  EXPECT_EQ(world.findAllWithTag("Gift").size(), 0u);
}

}  // namespace
}  // namespace mh::test
