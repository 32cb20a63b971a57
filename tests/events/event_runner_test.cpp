// Starting, walking through and ending events: the start conditions, the waiting and branching
// kinds, and the freeze flags on every way an event can end.
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/combat/attack_trigger.h"
#include "game/events/animate_text.h"
#include "game/events/event_skipper.h"
#include "game/events/fade_image.h"
#include "game/events/moving_looking_event.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

using game::EventActivator;
using game::EventSetting;
using game::GlobalConditionC;
using game::StartConditions;
using P = game::ParametersType;

// Runs whole events through the world's frame loop and checks how far they got and what they left
// behind. A case builds an event, steps a frame, starts it through an activator method or by
// AutoStart, then moves time on; global booleans raised by marker steps show which steps ran. This
// helper is passed as the configure callback, so the event itself raises the player and camera
// freezes, and `frozen` tells whether they came down again. Markers and flags are global, so cases
// with several events give each its own marker number or lower the old ones by hand.
void freezing(EventActivator& a) {
  a.freezePlayerDuringEvent = true;
  a.lockCam = true;
}

// Joins the three flags with "or", so a false result proves that every one of them is down. A true
// result would not say which is up, so cases that need to know read the flag itself.
bool frozen() { return GlobalConditionC::freezeAll || GlobalConditionC::freezeCam || EventActivator::onInteracting; }

// No frame is stepped between the start and the checks: all three steps must run inside the
// ActivateTrigger call itself.
TEST_F(EventTest, ThreeImmediateStepsRunInOneFrameAndReleaseTheFreeze) {
  SceneObject& lamp = world.create("Lamp");
  // The setup lambdas may capture locals by reference because event() calls each one before it
  // returns, while the components are being built.
  auto& a = event(StartConditions::KeyTrigger,
                  {kind(P::EnableObject, [&](EventSetting& s) { s.target = &lamp; }), mark(1),
                   kind(P::DisableObject, [&](EventSetting& s) { s.target = &lamp; })},
                  freezing);
  stepFrames(world, 1);
  a.ActivateTrigger();
  EXPECT_TRUE(marked(1));
  // Step 0 switches the lamp on and step 2 switches it off, so an inactive lamp shows that the
  // last step ran, and ran after the first.
  EXPECT_FALSE(lamp.activeSelf());
  // The step index is back at 0 when the event has ended, which lets a later start begin from the
  // first step.
  EXPECT_EQ(a.runEvent, 0);
  EXPECT_FALSE(a.eventRunning);
  EXPECT_FALSE(frozen());
}

// ActivateTrigger is turned down in four situations here: under freezeAll, at time scale 0, while
// the event is already running, and on an activator with another start condition. The first two
// are lifted one at a time, so each refusal has a single cause.
TEST_F(EventTest, TheInteractionKeyStartsOnlyAnIdleKeyTriggerEventInRunningTime) {
  // The wait comes first so that eventRunning can be seen as true after the call. With the marker
  // alone the event would be over before the check.
  auto& a = event(StartConditions::KeyTrigger, {wait(1), mark(1)});
  stepFrames(world, 1);
  GlobalConditionC::freezeAll = true;
  a.ActivateTrigger();
  EXPECT_FALSE(a.eventRunning);
  GlobalConditionC::freezeAll = false;
  world.setTimeScale(0);
  a.ActivateTrigger();
  EXPECT_FALSE(a.eventRunning);
  world.setTimeScale(1);
  a.ActivateTrigger();
  EXPECT_TRUE(a.eventRunning);
  a.ActivateTrigger();  // again while it waits: nothing starts over
  stepSeconds(world, 1.1f);
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(a.eventRunning);
  // Ended: the key starts it again from step 0.
  EventSetting::globalBoolean[1] = false;
  a.ActivateTrigger();
  // A restart stops at step 0, the wait, so the index stays 0 until the second has passed. The
  // marker was lowered above, so it can only come from this second run.
  EXPECT_EQ(a.runEvent, 0);
  stepSeconds(world, 1.1f);
  EXPECT_TRUE(marked(1));

  // The event is idle and nothing is frozen, so the start condition is the only thing left that
  // can refuse the key.
  auto& collide = event(StartConditions::Collide, {mark(2)});
  stepFrames(world, 1);
  collide.ActivateTrigger();
  EXPECT_FALSE(marked(2));
}

// Four events with different start conditions share one world, each with its own marker, so a
// start that leaks to the wrong kind shows up as the wrong boolean.
TEST_F(EventTest, CollisionTriggerEntryAndSceneStartEachStartTheirOwnKind) {
  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  SceneObject& rock = world.create("Rock");
  auto& collide = event(StartConditions::Collide, {mark(1)});
  auto& enter = event(StartConditions::TriggerEnter, {mark(2)});
  auto& none = event(StartConditions::None, {mark(3)});
  event(StartConditions::AutoStart, {mark(4)});
  stepFrames(world, 1);
  EXPECT_TRUE(marked(4));
  enter.onTriggerEntered(Contact{&rock});
  EXPECT_FALSE(marked(2));  // only the player sets it off
  enter.onTriggerEntered(Contact{&lion});
  // The untagged rock is enough for a collision, while the trigger entry above ignored the same
  // rock and waited for the object tagged Player.
  collide.onCollisionEntered(Contact{&rock});
  none.onTriggerEntered(Contact{&lion});
  none.onCollisionEntered(Contact{&lion});
  EXPECT_TRUE(marked(1));
  EXPECT_TRUE(marked(2));
  EXPECT_FALSE(marked(3));
  // ActivateEvent starts the event whatever its start condition is. None only means that no
  // contact or scene start sets it off.
  none.ActivateEvent();
  EXPECT_TRUE(marked(3));
}

TEST_F(EventTest, AKeyTriggerVolumeOffersItsButtonWhileThePlayerIsInside) {
  SceneObject& button = world.create("Interact");
  button.add<Text>();
  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  auto& attack = lion.add<game::AttackTriggerC>();
  // The attack trigger on the player owns the on-screen button. The volume makes its offer through
  // that component, so the button's text and visibility are the visible result of the offer.
  attack.activatorButton = &button;
  // The caption is set in the configure callback, before the activator wakes, like the other
  // activator settings in these cases.
  auto& a = event(StartConditions::KeyTrigger, {mark(1)}, [](EventActivator& e) { e.buttonTxt = "Talk"; });
  SceneObject& other = world.create("Other");
  stepFrames(world, 1);
  a.onTriggerEntered(Contact{&lion});
  EXPECT_TRUE(a.enter);
  EXPECT_TRUE(button.activeSelf());
  EXPECT_EQ(button.get<Text>()->text, "Talk");
  attack.Activator();  // the on-screen button
  EXPECT_TRUE(marked(1));
  // Leaving takes the button away only when it is this activator's offer.
  attack.GetActivator(&other, "Wake", "Use");
  a.onTriggerLeft(Contact{&lion});
  EXPECT_TRUE(button.activeSelf());
  // The offer names this activator's own object again, so the same leaving call that spared the
  // other object's offer now hides the button.
  attack.GetActivator(&a.object(), "ActivateTrigger", "Talk");
  a.onTriggerLeft(Contact{&lion});
  EXPECT_FALSE(a.enter);
  EXPECT_FALSE(button.activeSelf());
}

// The marker sits behind a two-second wait, so the checks can bracket the end: after 1.9 seconds
// it must still be down, after 2.1 it must be up and the freeze gone.
TEST_F(EventTest, AnAutoStartedEventIsFrozenFromTheSceneStartUntilItEnds) {
  auto& a = event(StartConditions::AutoStart, {wait(2), mark(1)}, freezing);
  stepFrames(world, 1);
  EXPECT_TRUE(GlobalConditionC::freezeAll);
  EXPECT_TRUE(GlobalConditionC::freezeCam);
  // An auto-started event is under way while eventRunning is still false. That flag alone does not
  // tell whether an event is going, and the extra ActivateEvent below must be turned down all the
  // same.
  EXPECT_FALSE(a.eventRunning);
  a.ActivateEvent();  // under way: no second start
  stepSeconds(world, 1.9f);
  EXPECT_FALSE(marked(1));
  stepSeconds(world, 0.2f);
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(frozen());
}

TEST_F(EventTest, AWaitUsesGameTimeAndNeverEndsAtTimeScaleZero) {
  auto& a = event(StartConditions::None, {wait(2), mark(1)});
  stepFrames(world, 1);
  a.ActivateEvent();
  // The wait gets 1.95 seconds, then ten seconds at time scale 0 that must add nothing, then 0.1
  // more. Only 1.95 + 0.1 = 2.05 seconds count, just past the two it needs.
  stepSeconds(world, 1.95f);
  EXPECT_FALSE(marked(1));
  world.setTimeScale(0);
  stepSeconds(world, 10);
  EXPECT_FALSE(marked(1));
  world.setTimeScale(1);
  stepSeconds(world, 0.1f);
  EXPECT_TRUE(marked(1));
}

TEST_F(EventTest, ConditionCheckBranchesAndMessagesItsOwnObject) {
  // With `boolean` false the step compares integer 20 with 5; with it true the step reads boolean
  // 20. The rows tell the two apart: value 4 sets the boolean but fails 4 >= 5, and value 1 passes
  // as a boolean though 1 >= 5 would fail.
  struct Row {
    bool boolean;
    int value;
    bool pass;
  } rows[] = {{false, 5, true}, {false, 4, false}, {true, 1, true}, {true, 0, false}};
  for (const Row& r : rows) {
    EventSetting::globalInt[20] = r.value;
    EventSetting::globalBoolean[20] = r.value != 0;
    // Markers outlive each row's event, so they are lowered here. Otherwise a passing row would
    // leave marker 1 up for the failing row after it.
    EventSetting::globalBoolean[1] = EventSetting::globalBoolean[2] = false;
    auto& a = event(StartConditions::AutoStart, {kind(P::ConditionCheck,
                                                      [&](EventSetting& s) {
                                                        s.boolVar = r.boolean;
                                                        s.intVar = 20;
                                                        s.intVar2 = 5;
                                                        s.condi = game::ConditionChecker::GreaterOrEqual;
                                                        // These are step indices counted from 0. A pass goes
                                                        // to step 1, marks 1 and stops at the BreakEvent in
                                                        // step 2; a failure goes to step 3 and marks 2.
                                                        // Without the break a pass would run on into the
                                                        // second marker.
                                                        s.intVar3 = 1;
                                                        s.intVar4 = 3;
                                                        s.msgString = "Wake";
                                                        s.msgString2 = "DestroySelf";
                                                      }),
                                                 mark(1), kind(P::BreakEvent), mark(2)});
    // The step has no target, so its messages go to the event's own object. Wake is sent on a pass
    // and DestroySelf on a failure, and the receiver counts each separately.
    auto& r2 = a.object().add<Receiver>();
    stepFrames(world, 1);
    EXPECT_EQ(marked(1), r.pass);
    EXPECT_EQ(marked(2), !r.pass);
    EXPECT_EQ(r2.wakes, r.pass ? 1 : 0);
    EXPECT_EQ(r2.destroys, r.pass ? 0 : 1);
  }
}

TEST_F(EventTest, CheckConditionComparesByEachChecker) {
  using C = game::ConditionChecker;
  // Each value is compared with 3. The values sit at or next to 3, where neighbouring checkers
  // part: 3 passes GreaterOrEqual and fails Greater, for example.
  struct Row {
    C condi;
    int value;
    bool holds;
  } rows[] = {{C::GreaterOrEqual, 3, true}, {C::Greater, 3, false}, {C::Equal, 3, true},
              {C::LessOrEqual, 4, false},   {C::Less, 2, true},     {C::NotEqual, 3, false}};
  // The step stands alone here, without an object or an event, because the comparison needs only
  // its own fields and the global integers.
  EventSetting step;
  step.intVar = 0;
  step.intVar2 = 3;
  for (const Row& r : rows) {
    EventSetting::globalInt[0] = r.value;
    step.condi = r.condi;
    EXPECT_EQ(step.CheckCondition(), r.holds) << int(r.condi);
  }
  step.intVar = 300;  // outside the table: false, no fault
  EXPECT_FALSE(step.CheckCondition());
}

TEST_F(EventTest, GoToEventJumpsAndALoopWithoutAWaitIsCutShort) {
  // Step indices start at 0, so going to 2 lands on the second marker and passes over the first.
  event(StartConditions::AutoStart, {kind(P::GoToEvent, [](EventSetting& s) { s.intVar = 2; }), mark(1), mark(2)});
  stepFrames(world, 1);
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(2));

  auto& loop = event(StartConditions::None,
                     {kind(P::ControlVariable,
                           [](EventSetting& s) {
                             s.intVar = 30;
                             s.intVar2 = 1;
                             s.math = game::IntValueSet::Plus;
                           }),
                      kind(P::GoToEvent)},
                     freezing);
  stepFrames(world, 1);
  loop.ActivateEvent();
  EXPECT_TRUE(log.contains("steps without a wait; the event ends"));
  // One round of the loop is two steps, the addition and the jump back to step 0, so the variable
  // has gone up once for every two steps counted. The whole loop runs inside the ActivateEvent
  // call, since no frame is stepped after it.
  EXPECT_EQ(EventSetting::globalInt[30], EventActivator::kStepLimit / 2);
  EXPECT_FALSE(frozen());

  // The event has a single step, so index 9 does not exist. The jump is logged and ends the event
  // instead of leaving it running.
  auto& lost = event(StartConditions::None, {kind(P::GoToEvent, [](EventSetting& s) { s.intVar = 9; })});
  stepFrames(world, 1);
  lost.ActivateEvent();
  EXPECT_TRUE(log.contains("there is no step 9"));
  EXPECT_FALSE(lost.eventRunning);
}

TEST_F(EventTest, AnotherEventTakesOverAndTheFirstStaysAtItsStep) {
  // The event that takes over is built first because the other one's setup needs its object.
  auto& other = event(StartConditions::None, {wait(1), mark(2)}, freezing);
  auto& first =
      event(StartConditions::None,
            {kind(P::ActivateOtherEvent, [&](EventSetting& s) { s.objectVar = &other.object(); }), mark(1)}, freezing);
  stepFrames(world, 1);
  first.ActivateEvent();
  EXPECT_TRUE(other.eventRunning);
  EXPECT_TRUE(first.eventRunning);
  EXPECT_FALSE(first.holdsFreeze());  // handed over with the freeze
  // The first event still counts as running, so a new start is refused. It would otherwise hand
  // over once more while the other event waits.
  first.ActivateEvent();
  EXPECT_FALSE(marked(1));
  stepSeconds(world, 1.1f);
  EXPECT_TRUE(marked(2));
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(first.eventRunning);
  EXPECT_FALSE(frozen());  // the other event's end released the game

  // Handing over to an event that does not freeze lets the game go at once.
  auto& quiet = event(StartConditions::None, {wait(1)});
  // The quiet event is still in its one-second wait at the check, so the release cannot come from
  // its end. It happens at the handover.
  auto& loud = event(StartConditions::None,
                     {kind(P::ActivateOtherEvent, [&](EventSetting& s) { s.objectVar = &quiet.object(); })}, freezing);
  stepFrames(world, 1);
  loud.ActivateEvent();
  EXPECT_FALSE(frozen());
}

TEST_F(EventTest, AWalkWithSendBackHoldsTheEventUntilArrival) {
  SceneObject& walker = world.create("Walker");
  SceneObject& goal = world.create("Goal");
  goal.transform().setPosition({0, 0, 1});
  auto& a = event(StartConditions::None, {kind(P::MoveObjectTowards,
                                               [&](EventSetting& s) {
                                                 s.target = &walker;
                                                 s.target2 = &goal;
                                                 // The goal is 1 unit away, the speed 2 and the reach
                                                 // 0.05, so arrival comes after about (1 - 0.05) / 2
                                                 // = 0.475 seconds. The checks at 0.4 and 0.7 seconds
                                                 // lie on either side of it.
                                                 s.floatVar = 2;
                                                 s.floatVar2 = 0.05f;
                                                 s.sendBack = true;
                                                 s.msgString = "Wake";
                                               }),
                                          mark(1)});
  // The arrival message goes to the walker, not to the event's object, so the counter belongs on
  // the walker.
  auto& r = walker.add<Receiver>();
  stepFrames(world, 1);
  a.ActivateEvent();
  stepSeconds(world, 0.4f);
  EXPECT_FALSE(marked(1));
  stepSeconds(world, 0.3f);
  EXPECT_TRUE(marked(1));
  EXPECT_NEAR(walker.transform().position().z, 1, 0.05f);  // within reach
  const int arrivals = r.wakes;
  stepSeconds(world, 0.2f);
  EXPECT_GT(r.wakes, arrivals);  // still within reach: the message goes on, the event was told once
  EXPECT_FALSE(a.eventRunning);
}

// Every way out of an event that froze the game lets the game go again.
struct ExitRow {
  // Becomes the end of the test's name, so each must be unique and made only of letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  // Called with the dialogue open and the freeze raised. It may remove the activator's object, so
  // the test does not touch the activator again afterwards.
  std::function<void(World&, EventActivator&)> leave;
};

// Adds a parameter to the event fixture, so one test body runs once for each way out.
class FreezeExitTest : public EventTest, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(FreezeExitTest, ReleasesTheFreeze) {
  // Only the scene-load row goes there, but the scene must be registered before that row asks for
  // it.
  world.scenes().add("Next", [](World& w, std::string&) {
    w.create("Next");
    return true;
  });
  // The dialogue's widgets outlive a scene load here, so the test can see them hidden.
  SceneObject& box = world.create("Box");
  box.add<Image>();
  box.keepAcrossLoads();
  SceneObject& line = world.create("Line");
  line.add<Text>();
  line.keepAcrossLoads();
  auto& a = event(StartConditions::KeyTrigger,
                  {kind(P::Dialogue,
                        [&](EventSetting& s) {
                          s.showText = line.get<Text>();
                          s.textBoxVar = box.get<Image>();
                          s.message = "Hello";
                        }),
                   wait(1)},
                  freezing);
  stepFrames(world, 1);
  a.ActivateTrigger();
  // These two must hold before leaving: if the event had never frozen the game or shown the box,
  // the checks at the end would pass without proving anything.
  ASSERT_TRUE(GlobalConditionC::freezeAll);
  ASSERT_TRUE(box.activeSelf());
  GetParam().leave(world, a);
  // Frames are stepped before the checks so that an exit completed by the frame loop is judged in
  // the same way as one completed inside its call.
  stepFrames(world, 2);
  EXPECT_FALSE(frozen());
  EXPECT_FALSE(box.activeSelf());
}

const ExitRow kExits[] = {
    {"Skip", [](World&, EventActivator& a) { a.Skip(); }},
    {"EndEvent", [](World&, EventActivator& a) { a.EndEvent(); }},
    {"ObjectRemoved", [](World& w, EventActivator& a) { w.remove(a.object()); }},
    {"SceneLoad", [](World& w, EventActivator&) { w.loadScene("Next"); }},
    {"ObjectHidden", [](World&, EventActivator& a) { a.object().setActive(false); }},
    {"DialogueRead",
     [](World& w, EventActivator&) {
       Input& in = w.system<Input>();
       for (int i = 0; i < 2; ++i) {  // complete the line, then close it
         in.pressKey("e");
         in.releaseKey("e");
         stepFrames(w, 1);
       }
       // Closing the dialogue only moves the event on to its one-second wait. The freeze lasts
       // until the event ends, so that wait has to run out as well.
       stepSeconds(w, 1.1f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Exits, FreezeExitTest, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, AFreezeRaisedByAStepOutlastsItsEventUnlessTheEventIsCutOff) {
  world.scenes().add("Next", [](World& w, std::string&) {
    w.create("Next");
    return true;
  });
  // The freezes come from steps here, and `freezing` is left out on purpose: the activator has
  // nothing of its own to release. The list can serve two events because its setups run again on
  // each event's new steps.
  auto steps = std::vector<StepSetup>{kind(P::FreezeAll, [](EventSetting& s) { s.boolVar = true; }),
                                      kind(P::LockCamera, [](EventSetting& s) { s.boolVar = true; }), wait(1)};
  auto& ends = event(StartConditions::None, steps);
  stepFrames(world, 1);
  ends.ActivateEvent();
  stepSeconds(world, 1.1f);
  EXPECT_FALSE(ends.eventRunning);
  EXPECT_TRUE(GlobalConditionC::freezeAll);  // the scene may lower it later, as it means to
  EXPECT_TRUE(GlobalConditionC::freezeCam);

  // The first event left both flags up, so they are lowered by hand. The second event then has to
  // raise them itself.
  GlobalConditionC::freezeAll = GlobalConditionC::freezeCam = false;
  auto& cut = event(StartConditions::None, steps);
  stepFrames(world, 1);
  cut.ActivateEvent();
  // The load comes while the event is in its wait, after both freezes were raised. Being cut off
  // there lowers them, whereas the natural end above left them up.
  world.loadScene("Next");
  stepFrames(world, 1);
  EXPECT_FALSE(GlobalConditionC::freezeAll);
  EXPECT_FALSE(GlobalConditionC::freezeCam);
}

TEST_F(EventTest, DeletingItsOwnObjectEndsTheEventFirst) {
  auto& a = event(StartConditions::None,
                  {mark(1), kind(P::DeleteObject, [](EventSetting& s) { s.target = &s.object(); }), mark(2)}, freezing);
  // The handle does not keep the object alive, so it can show when the object is gone. The
  // activator may still be read right after the start, as the object goes only when the frame is
  // stepped.
  Handle<SceneObject> own(a.object());
  stepFrames(world, 1);
  a.ActivateEvent();
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(2));
  EXPECT_FALSE(a.eventRunning);
  EXPECT_FALSE(frozen());
  stepFrames(world, 1);
  EXPECT_FALSE(own);

  // The step's object is a child of the removed one: the same.
  SceneObject& stall = world.create("Stall");
  auto& child = event(StartConditions::None,
                      {kind(P::DeleteObject, [&](EventSetting& s) { s.target = &stall; }), mark(3)}, freezing);
  // The step deletes the stall, not the event's own object, but the children go with their parent,
  // so the event must end before its third marker here too.
  child.object().setParent(&stall);
  stepFrames(world, 1);
  child.ActivateEvent();
  EXPECT_FALSE(marked(3));
  EXPECT_FALSE(frozen());
}

TEST_F(EventTest, ADialogueWithoutTextStopsTheEventButLetsTheGameGo) {
  auto& a = event(StartConditions::None, {kind(P::Dialogue), mark(1)}, freezing);
  stepFrames(world, 1);
  a.ActivateEvent();
  EXPECT_TRUE(log.contains("You didn't Text source yet"));
  EXPECT_FALSE(marked(1));
  // The event stays at its dialogue step and still counts as running, so only the freeze is given
  // up, not the event.
  EXPECT_TRUE(a.eventRunning);
  EXPECT_FALSE(frozen());
}

TEST_F(EventTest, SkippingRunsTheRestAtOnceWithItsEffects) {
  SceneObject& line = world.create("Line");
  line.add<Text>();
  SceneObject& fader = world.create("Fade");
  fader.add<Image>().color = {0, 0, 0, 0};
  SceneObject& walker = world.create("Walker");
  SceneObject& goal = world.create("Goal");
  // The goal is far away, and the walk has not begun when the skip comes, so standing exactly on
  // it proves that skipping places the walker there at once.
  goal.transform().setPosition({0, 0, 50});
  auto& a = event(StartConditions::None,
                  {kind(P::Dialogue, [&](EventSetting& s) { s.showText = line.get<Text>(); }), wait(30),
                   kind(P::MoveObjectTowards,
                        [&](EventSetting& s) {
                          s.target = &walker;
                          s.target2 = &goal;
                          // sendBack would normally hold the event until the walker arrives, so
                          // the skip has to settle the walk before the fade and the marker can
                          // follow.
                          s.sendBack = s.stopMoving = true;
                        }),
                   kind(P::FadeImage,
                        [&](EventSetting& s) {
                          s.imageVar = fader.get<Image>();
                          s.colorVar = {0, 0, 0, 0};
                          s.colorVar2 = {0, 0, 0, 1};
                          s.floatVar3 = 5;
                        }),
                   kind(P::Dialogue, [&](EventSetting& s) { s.showText = line.get<Text>(); }), mark(1)},
                  freezing);
  stepFrames(world, 1);
  a.ActivateEvent();
  // The first dialogue is still open after these frames, so the skip has to deal with an open step
  // as well as with those that have not started.
  stepFrames(world, 3);
  a.Skip();
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(a.eventRunning);
  EXPECT_FALSE(frozen());
  EXPECT_FALSE(line.activeSelf());
  EXPECT_EQ(walker.transform().position(), Vec3(0, 0, 50));
  EXPECT_EQ(fader.get<Image>()->color, (Color{0, 0, 0, 1}));
  // Nothing left over fires later: not the old wait, not a press on the hidden line.
  EventSetting::globalBoolean[1] = false;
  world.system<Input>().pressKey("e");
  stepSeconds(world, 31);
  EXPECT_FALSE(marked(1));
}

// The event layer's skipper: its button shows only while an event holds the game, the
// interaction offers only while none does, and the "Skip" button ends the event with its effects.
TEST_F(EventTest, TheSkipperShowsSkipInsteadOfTheOffersWhileAnEventHoldsTheGame) {
  SceneObject& skip = world.create("Skip");
  SceneObject& offers = world.create("Offers");
  auto& skipper = world.create("EventUI").add<game::EventSkipper>();
  skipper.button = &skip;
  skipper.offers = &offers;
  auto& a = event(StartConditions::None, {wait(30), mark(1)}, freezing);
  stepFrames(world, 1);
  EXPECT_FALSE(skip.activeSelf());
  EXPECT_TRUE(offers.activeSelf());
  a.ActivateEvent();
  stepFrames(world, 1);
  EXPECT_TRUE(skip.activeSelf());
  EXPECT_FALSE(offers.activeSelf());
  world.system<Input>().pressButton("Skip", "pad");
  // The press, the event's end and the swap of the two objects all fall within this one frame.
  stepFrames(world, 1);
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(frozen());
  EXPECT_FALSE(skip.activeSelf());
  EXPECT_TRUE(offers.activeSelf());
}

TEST_F(EventTest, TheTouchControlsMakeWayWhileTheGameIsFrozenAndTheirCanvasStaysTheLevels) {
  SceneObject& controls = world.create("Controls");
  // Two things decide whether the controls are seen: the level switches the canvas, and the
  // skipper hides the object. Keeping them apart lets each be undone without overruling the other.
  auto& canvas = controls.add<Canvas>();
  auto& skipper = world.create("EventUI").add<game::EventSkipper>();
  skipper.touchControls = &controls;
  auto& a = event(StartConditions::None, {wait(30), mark(1)}, freezing);
  stepFrames(world, 1);
  EXPECT_TRUE(uiShown(controls));
  a.ActivateEvent();
  stepFrames(world, 1);
  EXPECT_FALSE(uiShown(controls));
  EXPECT_TRUE(canvas.isEnabled());  // the player still has the controls: only their picture went
  // The level takes the controls away meanwhile (the window lost focus): the event's end brings
  // the object back, not the controls.
  canvas.setEnabled(false);
  a.Skip();
  stepFrames(world, 1);
  EXPECT_TRUE(controls.activeSelf());
  EXPECT_FALSE(uiShown(controls));
  canvas.setEnabled(true);
  EXPECT_TRUE(uiShown(controls));
  // A freeze that a step raised and left up holds the game as well, with no event running.
  game::GlobalConditionC::freezeAll = true;
  stepFrames(world, 1);
  EXPECT_FALSE(uiShown(controls));
  game::GlobalConditionC::freezeAll = false;
  stepFrames(world, 1);
  EXPECT_TRUE(uiShown(controls));
}

}  // namespace
}  // namespace mh::test

namespace mh::test {
namespace {

// The model stands at x 0 and the player at x 4, so they should end up facing along +x and -x. The
// three-second wait keeps the event going past the one-second look, so the flags drop by the
// look's own end.
TEST_F(EventTest, TheLookAtPhaseTurnsTheModelAndThePlayerTowardsEachOtherForASecond) {
  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  lion.transform().setPosition({4, 0, 0});
  auto& a = event(StartConditions::KeyTrigger, {wait(3)}, [](EventActivator& e) {
    e.lookAtPlayer = true;
    e.lookNpc = true;
  });
  SceneObject& npc = a.object();
  // The model is placed one unit higher than the player. A direct line between them would tilt
  // both, so a forward y of 0 shows that height is left out of the turn.
  npc.transform().setPosition({0, 1, 0});
  stepFrames(world, 1);
  a.onTriggerEntered(Contact{&lion});
  a.ActivateTrigger();
  EXPECT_TRUE(a.onLooking && a.playerLooking);
  stepSeconds(world, 1.1f);
  EXPECT_FALSE(a.onLooking || a.playerLooking);
  // Each faces the other, level: the model at its own height, the player at its own.
  EXPECT_NEAR(npc.transform().forward().x, 1, 1e-3);
  EXPECT_NEAR(npc.transform().forward().y, 0, 1e-3);
  EXPECT_NEAR(lion.transform().forward().x, -1, 1e-3);
  EXPECT_NEAR(lion.transform().forward().y, 0, 1e-3);
}

}  // namespace
}  // namespace mh::test
