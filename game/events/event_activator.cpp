#include "game/events/event_activator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/events/event_peers.h"
#include "game/events/event_setting.h"
#include "game/events/global_condition.h"

namespace mh::game {

std::vector<EventSetting*> EventActivator::steps() const { return object().getAll<EventSetting>(); }

bool EventActivator::underWay() const {
  if (eventRunning || stepping_ || runEvent > 0) return true;
  for (EventSetting* s : steps())
    if (s->isWaiting()) return true;
  return false;
}

// ---- Starting ------------------------------------------------------------------------------------

void EventActivator::onFirstFrame() {
  if (startCondition == StartConditions::AutoStart) {
    if (freezePlayerDuringEvent) FreezePlayer();
    ++run_;
    runStep(0);
  }
  if (!mainModel) mainModel = &object();
}

void EventActivator::ActivateTrigger() {
  if (startCondition != StartConditions::KeyTrigger) return;
  if (GlobalConditionC::freezeAll || world().time().timeScale == 0) return;
  ActivateEvent();
}

void EventActivator::ActivateEvent() {
  if (underWay()) return;
  if (lookAtPlayer) LookPlayer();
  if (lookNpc) LookAtMe();
  if (freezePlayerDuringEvent) FreezePlayer();
  eventRunning = true;
  ++run_;
  runStep(0);
}

void EventActivator::ActivateEventId(int id) {
  runEvent = id;
  eventRunning = true;
  if (freezePlayerDuringEvent) FreezePlayer();
  ++run_;
  runStep(id);
}

void EventActivator::FreezePlayer() {
  GlobalConditionC::freezeAll = true;
  onInteracting = true;
  if (lockCam) GlobalConditionC::freezeCam = true;
  if (!holdsFreeze_) holders_.emplace_back(this);
  holdsFreeze_ = true;
}

std::vector<EventActivator*> EventActivator::freezing() {
  std::vector<EventActivator*> out;
  std::erase_if(holders_, [](const Handle<EventActivator>& h) { return !h || !h->holdsFreeze_; });
  for (const auto& h : holders_) out.push_back(h.get());
  return out;
}

void EventActivator::onTriggerEntered(const Contact& contact) {
  SceneObject* other = contact.other;
  if (!other || other->tag != "Player") return;
  if (startCondition == StartConditions::TriggerEnter) ActivateEvent();
  if (startCondition != StartConditions::KeyTrigger) return;
  player = other;
  enter = true;
  if (const auto& offer = EventPeers::get().offerInteraction) offer(*other, object(), "ActivateTrigger", buttonTxt);
}

void EventActivator::onTriggerLeft(const Contact& contact) {
  SceneObject* other = contact.other;
  if (!other || other->tag != "Player" || startCondition != StartConditions::KeyTrigger) return;
  const auto& withdraw = EventPeers::get().withdrawInteraction;
  if (withdraw && withdraw(*other, object())) enter = false;
}

void EventActivator::onCollisionEntered(const Contact&) {
  if (startCondition == StartConditions::Collide) ActivateEvent();
}

// ---- Walking through the steps -------------------------------------------------------------------

void EventActivator::runStep(int index) {
  runEvent = index;
  pending_ = index;
  if (stepping_) return;  // the running loop below picks it up
  stepping_ = true;
  int ran = 0;
  while (pending_ >= 0) {
    const int i = pending_;
    pending_ = -1;
    const auto list = steps();
    if (i < 0 || i >= int(list.size())) {
      Log::line("EventActivator on " + object().path() + ": there is no step " + std::to_string(i) +
                "; the event ends");
      stepping_ = false;
      return EndEvent();
    }
    if (++ran > kStepLimit) {
      Log::line("EventActivator on " + object().path() + ": " + std::to_string(kStepLimit) +
                " steps without a wait; the event ends");
      stepping_ = false;
      return EndEvent();
    }
    list[size_t(i)]->Activate();
  }
  stepping_ = false;
}

void EventActivator::next() {
  const int count = int(steps().size());
  if (runEvent < count - 1)
    runStep(runEvent + 1);
  else
    EndEvent();
}

void EventActivator::noteStepFreeze(bool on, bool camera) { (camera ? stepLockedCam_ : stepFroze_) = on; }

void EventActivator::stall(bool handedOver) {
  if (!holdsFreeze_) return;
  if (handedOver)
    holdsFreeze_ = false;  // the other event holds the flags now and releases them when it ends
  else
    releaseFreeze(false);
}

// ---- Ending --------------------------------------------------------------------------------------

void EventActivator::releaseFreeze(bool stepFlagsToo) {
  if (holdsFreeze_ || freezePlayerDuringEvent) {
    GlobalConditionC::freezeAll = false;
    onInteracting = false;
    if (lockCam) GlobalConditionC::freezeCam = false;
  }
  holdsFreeze_ = false;
  // A freeze or camera lock raised by a step may be meant to outlast the event that ends; not one
  // whose event was cut off (its object removed or hidden, its scene gone).
  if (!stepFlagsToo) return;
  if (stepFroze_) GlobalConditionC::freezeAll = false;
  if (stepLockedCam_) GlobalConditionC::freezeCam = false;
  stepFroze_ = stepLockedCam_ = false;
}

void EventActivator::abandonSteps(bool arrive) {
  // Straight from the component list: while the object is being removed its steps no longer
  // show up as components, but they are still there to clean up after themselves.
  for (auto& c : object().components())
    if (auto* step = dynamic_cast<EventSetting*>(c.get())) step->abandon(arrive);
}

void EventActivator::EndEvent() {
  releaseFreeze(false);
  stepFroze_ = stepLockedCam_ = false;  // what the steps left raised is the scene's to lower
  abandonSteps(false);
  runEvent = 0;
  eventRunning = false;
  skipping_ = false;
  pending_ = -1;
  ++run_;
}

void EventActivator::Skip() {
  if (!underWay()) return;
  skipping_ = true;
  const auto list = steps();
  EventSetting* current = runEvent >= 0 && runEvent < int(list.size()) ? list[size_t(runEvent)] : nullptr;
  if (current && current->isWaiting()) {
    current->abandon(true);
    next();
  } else if (!stepping_) {
    // Stalled for good (a hand-over, a dialogue with nothing to show it on): end it.
    EndEvent();
  }
  skipping_ = false;
}

void EventActivator::onDisabled() {
  // Removal is handled below; a running chain that hides its own object goes on as the scene says.
  if (object().removing() || stepping_) return;
  if (!underWay() && !holdsFreeze_) return;
  releaseFreeze(true);
  EndEvent();
}

void EventActivator::onRemoved() {
  // The object goes (removed, or with its scene): the event cannot go on, and nothing it froze may
  // stay frozen.
  releaseFreeze(true);
  abandonSteps(false);
  runEvent = 0;
  eventRunning = false;
}

// ---- The look-at phase ---------------------------------------------------------------------------

void EventActivator::FindPlayer() {
  if (!mainPlayer) mainPlayer = world().findWithTag("Player");
}

Sequence EventActivator::LookPlayer() {
  FindPlayer();
  if (!mainPlayer) {
    co_await seconds(0.01f);
    co_return;
  }
  onLooking = true;
  co_await seconds(1.0f);
  onLooking = false;
  SceneObject* model = mainModel.get();
  SceneObject* p = mainPlayer.get();
  if (model && p) {
    Vec3 at = p->transform().position();
    at.y = model->transform().position().y;
    model->transform().lookAt(at);
  }
}

Sequence EventActivator::LookAtMe() {
  playerLooking = true;
  co_await seconds(1.0f);
  playerLooking = false;
  SceneObject* p = player.get();
  SceneObject* model = mainModel.get();
  if (p && model) {
    Vec3 at = model->transform().position();
    at.y = p->transform().position().y;
    p->transform().lookAt(at);
  }
}

void EventActivator::turnTowards(SceneObject& who, SceneObject& towards, float dt) {
  Vec3 d = towards.transform().position() - who.transform().position();
  d.y = 0;
  if (glm::dot(d, d) < 1e-10f) return;
  const float f = std::clamp(dt * 20.0f, 0.0f, 1.0f);
  who.transform().setRotation(glm::slerp(who.transform().rotation(), lookRotation(d), f));
}

void EventActivator::onFrame() {
  const float dt = world().time().unscaledDeltaTime;
  SceneObject* p = player.get();
  SceneObject* model = mainModel.get();
  if (!p || !model) return;
  if (lookAtPlayer && onLooking) turnTowards(*model, *p, dt);
  if (lookNpc && playerLooking) turnTowards(*p, *model, dt);
}

}  // namespace mh::game
