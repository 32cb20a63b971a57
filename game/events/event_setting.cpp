/*
 * Carries out the steps that hold an event, along with the player lookup, condition test and
 * hand-over between events. A holding step records in waiting_ what it waits for; when the
 * dialogue, timer or walker reports back, NextEvent clears the hold and asks the activator on the
 * same object to continue. abandon drops a hold without moving on, so a skip or an ending event
 * can clean up first and decide separately what runs next.
 */
#include "game/events/event_setting.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/events/animate_text.h"
#include "game/events/event_activator.h"
#include "game/events/event_peers.h"
#include "game/events/global_condition.h"
#include "game/events/moving_looking_event.h"
#include "game/events/step_variables.h"

namespace mh::game {

bool compareBy(int condition, int value, int against) {
  // The numbers follow the order of ConditionChecker, which CheckCondition casts to int: condition
  // 3 with value 2 and against 5 tests 2 <= 5 and holds. Reordering that enum would change the
  // tests.
  switch (condition) {
    case 0: return value >= against;
    case 1: return value > against;
    case 2: return value == against;
    case 3: return value <= against;
    case 4: return value < against;
    case 5: return value != against;
    default: return false;
  }
}

void EventSetting::resetGlobals() {
  mainPlayer.reset();
  globalBoolean.fill(false);
  globalInt.fill(0);
  StepVariables::forget();
}

void EventSetting::onCreated() { StepVariables::restore(world()); }

EventActivator* EventSetting::activator() const { return object().get<EventActivator>(); }

bool EventSetting::skipping() const {
  const EventActivator* a = activator();
  return a && a->skipping();
}

void EventSetting::NextEvent() {
  // Cleared before next(), which may run further steps before it returns; if the event loops back
  // to this step, clearing afterwards would wipe its new hold.
  waiting_ = Hold::None;
  if (EventActivator* a = activator()) a->next();
}

void EventSetting::GoToEvent(int id) {
  if (EventActivator* a = activator()) a->runStep(id);
}

SceneObject* EventSetting::globalPlayer() {
  if (!GlobalConditionC::mainPlayer) GlobalConditionC::mainPlayer = world().findWithTag("Player");
  return GlobalConditionC::mainPlayer.get();
}

SceneObject* EventSetting::findPlayer() {
  if (!mainPlayer) mainPlayer = world().findWithTag("Player");
  if (!mainPlayer) Log::line("No Player in the scene");
  return mainPlayer.get();
}

SceneObject* EventSetting::SetTarget() {
  if (targetIsPlayer) {
    SceneObject* p = globalPlayer();
    if (!p) Log::line("No Player in the scene");
    return p;
  }
  if (!target) Log::line("You didn't assign Target yet");
  return target.get();
}

SceneObject* EventSetting::modelOf(SceneObject& character) {
  const auto& model = EventPeers::get().statusModel;
  // With no hook, or a hook that returns null, the character object itself stands in for the
  // model.
  if (model)
    if (SceneObject* m = model(character)) return m;
  return &character;
}

bool EventSetting::CheckCondition() const {
  // Valid slots are 0 to 299; any other index fails the condition instead of reading outside the
  // array.
  if (intVar < 0 || intVar >= kVariables) return false;
  return compareBy(int(condi), globalInt[size_t(intVar)], intVar2);
}

// ---- Steps that wait ----------------------------------------------------------------------------

void EventSetting::dialogueStep() {
  if (skipping()) return NextEvent();
  StartDialogue();
}

void EventSetting::StartDialogue() {
  Text* text = showText.get();
  if (!text) {
    Log::line("You didn't Text source yet");
    // The event stops here for good; it must not keep the game frozen with it.
    if (EventActivator* a = activator()) a->stall(false);
    return;
  }
  text->object().setActive(true);
  if (Image* i = imageVar.get()) {
    i->color = colorVar;
    i->object().setActive(true);
  }
  if (Image* i = imageVar2.get()) {
    i->color = colorVar3;
    i->object().setActive(true);
  }
  if (Image* box = textBoxVar.get()) box->object().setActive(true);
  if (Text* name = nameText.get()) {
    name->text = stringVar;
    name->object().setActive(true);
  }
  auto* typing = text->object().get<AnimateText>();
  if (!typing) typing = &text->object().add<AnimateText>();
  text->text.clear();
  typing->setEnabled(true);
  EventActivator* a = activator();
  const auto list = a ? a->steps() : std::vector<EventSetting*>{};
  // The dialogue reports to the step at runEvent, or to this one when there is no activator or
  // runEvent lies outside the list.
  typing->source = (a && a->runEvent >= 0 && a->runEvent < int(list.size())) ? list[size_t(a->runEvent)] : this;
  waiting_ = Hold::Dialogue;
  typing->StartAnimate(message);
}

void EventSetting::hideDialogue() {
  if (Image* i = imageVar.get()) i->object().setActive(false);
  if (Image* i = imageVar2.get()) i->object().setActive(false);
  if (Image* i = textBoxVar.get()) i->object().setActive(false);
  if (Text* t = showText.get()) t->object().setActive(false);
  if (Text* t = nameText.get()) t->object().setActive(false);
}

void EventSetting::FinishDialogue() {
  hideDialogue();
  // Only the open dialogue moves the event on; a late press after the event ended does not.
  if (waiting_ == Hold::Dialogue) NextEvent();
}

void EventSetting::waitStep() {
  if (skipping()) return NextEvent();
  waiting_ = Hold::Time;
  EventActivator* a = activator();
  waitRun_ = a ? a->run() : 0;
  Waiting();
}

Sequence EventSetting::Waiting() {
  // Copied because waitRun_ is overwritten if this step waits again before the timer fires. A wait
  // begun in run 3 finds run 4 after EndEvent and gives up.
  const int run = waitRun_;
  co_await seconds(floatVar);
  const EventActivator* a = activator();
  // Skipped, ended or restarted meanwhile: this wait is no longer the event's.
  if (waiting_ != Hold::Time || !a || a->run() != run) co_return;
  NextEvent();
}

void EventSetting::moveObjectTowards() {
  SceneObject* t = SetTarget();
  // boolVar5 makes the player the destination, replacing whatever target2 held.
  if (boolVar5) target2 = world().findWithTag("Player");
  SceneObject* destination = target2.get();
  if (!t || !destination) {
    Log::line("You didn't assign Destination Object at Target yet");
    return NextEvent();
  }
  auto* walk = t->get<MovingLookingEvent>();
  if (!walk) walk = &t->add<MovingLookingEvent>();
  walk->destinationObject = destination;
  walk->moveSpeed = floatVar;
  walk->useCharacterController = boolVar;
  walk->reachDistance = floatVar2;
  walk->sendMsgWhenReact = msgString;
  walk->stopWhenReach = stopMoving;
  walk->onMoving = true;
  if (boolVar2) {
    walk->lookAtObject = destination;
    walk->lockYAngle = boolVar3;
    walk->onLooking = true;
  }
  // Without sendBack the walk carries on by itself while later steps run.
  if (!sendBack) return NextEvent();
  walk->source = this;
  walk->stopSending = false;
  walker_ = t;
  waiting_ = Hold::Arrival;
  // The hold is already set, so abandon takes its arrival branch: the walker is told to arrive
  // now, its report is cut off, and NextEvent moves the event on once.
  if (skipping()) {
    abandon(true);
    NextEvent();
  }
}

void EventSetting::abandon(bool arrive) {
  switch (waiting_) {
    case Hold::Dialogue:
      hideDialogue();
      if (Text* t = showText.get())
        if (auto* typing = t->object().get<AnimateText>()) typing->source.reset();
      break;
    case Hold::Arrival:
      if (SceneObject* w = walker_.get())
        if (auto* walk = w->get<MovingLookingEvent>()) {
          walk->source.reset();  // first: the arrival below must not move the event on by itself
          walk->stopSending = true;
          if (arrive) walk->arriveNow();
        }
      break;
    // A timer needs no cancelling: Waiting finds the hold gone when it resumes and returns.
    case Hold::Time:
    case Hold::None: break;
  }
  waiting_ = Hold::None;
}

void EventSetting::activateOtherEvent() {
  SceneObject* other = objectVar.get();
  EventActivator* next = other ? other->get<EventActivator>() : nullptr;
  if (next) next->ActivateEvent();
  EventActivator* own = activator();
  // The step neither waits nor calls NextEvent, so this event stays here. Its freeze is handed
  // over only when a different event now holds one; otherwise stall releases what this event
  // holds.
  if (own) own->stall(next && next != own && next->holdsFreeze());
}

}  // namespace mh::game
