// The event steps' variables kept with the preferences store.
#include "game/events/step_variables.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

using game::EventSetting;
using P = game::ParametersType;

TEST_F(EventTest, StepsWriteTheirVariablesAndANewRunReadsThemBack) {
  event(game::StartConditions::AutoStart, {kind(P::ControlBoolean,
                                                [](EventSetting& s) {
                                                  // For a boolean step intVar is the index and boolVar
                                                  // the value, so this sets globalBoolean[4].
                                                  s.intVar = 4;
                                                  s.boolVar = true;
                                                }),
                                           kind(P::ControlVariable, [](EventSetting& s) {
                                             s.intVar = 250;
                                             s.intVar2 = -17;
                                           })});
  stepFrames(world, 1);
  Prefs& prefs = world.system<Prefs>();
  // Booleans are stored as one digit per index up to the last true one, so index 4 gives four
  // zeros and a one. Integers are stored as index:value pairs.
  EXPECT_EQ(prefs.get(keys::kEventBooleans), "00001");
  EXPECT_EQ(prefs.get(keys::kEventInts), "250:-17");

  // A new run of the game: the arrays start empty and the first event component reads them.
  EventSetting::resetGlobals();
  World next;
  // The second world shares the first one's store; with the static arrays just cleared, the values
  // can only come from there.
  next.system<Prefs>().use(prefs.shared());
  next.create("Trigger").add<EventSetting>();
  EXPECT_TRUE(EventSetting::globalBoolean[4]);
  EXPECT_EQ(EventSetting::globalInt[250], -17);
}

TEST_F(EventTest, DamagedStoredVariablesAreSkippedAndNamed) {
  Prefs& prefs = world.system<Prefs>();
  // The x spoils index 2 alone: the digit after it still counts as index 3.
  prefs.set(keys::kEventBooleans, "01x1");
  // Three entries are damaged: oops has no colon, 400 is outside the table's 0..299, and 7 has no
  // value. The good pairs on either side, 3:9 and 8:-2, are still read.
  prefs.set(keys::kEventInts, "3:9,oops,400:1,7:,8:-2");
  world.create("Trigger").add<EventSetting>();
  EXPECT_TRUE(EventSetting::globalBoolean[1]);
  EXPECT_TRUE(EventSetting::globalBoolean[3]);
  EXPECT_EQ(EventSetting::globalInt[3], 9);
  EXPECT_EQ(EventSetting::globalInt[8], -2);
  EXPECT_TRUE(log.contains("EventBooleans in the store has 1 damaged entries"));
  EXPECT_TRUE(log.contains("EventInts in the store has 3 damaged entries"));
}

}  // namespace
}  // namespace mh::test
