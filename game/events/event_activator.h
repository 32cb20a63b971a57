#pragma once
// EventActivator: starts the event of its object (the object's EventSetting steps) and walks
// through it. Events start on the player's interaction key or button, a collision, the player
// entering the trigger volume, the scene's start, or another event. While an event freezes the
// game it holds the global flags; whatever way the event ends (its last step, a break, a skip, its
// object removed, a scene load) the flags it holds are released.
//
// The type, field and operation names are bound by scene files; keep them as they are.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class EventSetting;

enum class StartConditions { KeyTrigger, Collide, TriggerEnter, AutoStart, None };

class EventActivator : public Component {
 public:
  // Steps one call may run without a wait; an event that loops on itself without waiting is ended
  // there instead of running the game out of stack.
  static constexpr int kStepLimit = 10000;
  static inline bool onInteracting = false;

  Handle<SceneObject> mainModel;
  int runEvent = 0;
  StartConditions startCondition = StartConditions::KeyTrigger;
  bool lookNpc = false;
  bool lookAtPlayer = false;
  bool onLooking = false;
  bool playerLooking = false;
  bool freezePlayerDuringEvent = false;
  bool lockCam = false;
  std::string buttonTxt = "Check";
  bool eventRunning = false;
  Handle<SceneObject> mainPlayer;
  Handle<SceneObject> player;
  bool enter = false;

  void ActivateTrigger();
  void ActivateEvent();
  void ActivateEventId(int id);
  void EndEvent();
  void FreezePlayer();
  void FindPlayer();
  Sequence LookPlayer();
  Sequence LookAtMe();
  // Runs the rest of the event at once with its effects: dialogues close unread, waits and walks
  // end, fades land on their last colour. Escape, the gamepad's B and the on-screen skip button
  // call it on events that freeze the game.
  void Skip();

  void onFirstFrame() override;
  void onFrame() override;
  void onDisabled() override;
  void onRemoved() override;
  void onTriggerEntered(const Contact& contact) override;
  void onTriggerLeft(const Contact& contact) override;
  void onCollisionEntered(const Contact& contact) override;

  // ---- For the steps ----
  std::vector<EventSetting*> steps() const;
  // Runs step `index` (runEvent = index); a step reached while another is running waits its turn
  // in the same call, so chains of steps run in order without nesting.
  void runStep(int index);
  // Continues after the current step, or ends the event after the last one.
  void next();
  bool skipping() const { return skipping_; }
  // Counts starts and ends; a wait or report from an earlier run compares it and stays silent.
  int run() const { return run_; }
  // Whether this event holds the freeze flags it set.
  bool holdsFreeze() const { return holdsFreeze_; }
  // The events that hold the freeze now.
  static std::vector<EventActivator*> freezing();
  // The step after the current one stalls here for good (the hand-over to another event): the
  // freeze this event holds goes, unless `handedOver` to an event that holds it now.
  void stall(bool handedOver);
  // A step raised (or lowered) the gameplay freeze or the camera lock; what the event still has
  // raised when its object goes or is hidden mid-event is lowered then.
  void noteStepFreeze(bool on, bool camera);

  template <class D>
  static void describe(D& d) {
    d.field("mainModel", &EventActivator::mainModel).field("runEvent", &EventActivator::runEvent);
    d.field("startCondition", &EventActivator::startCondition);
    d.field("lookNpc", &EventActivator::lookNpc).field("lookAtPlayer", &EventActivator::lookAtPlayer);
    d.field("onLooking", &EventActivator::onLooking).field("playerLooking", &EventActivator::playerLooking);
    d.field("freezePlayerDuringEvent", &EventActivator::freezePlayerDuringEvent);
    d.field("lockCam", &EventActivator::lockCam).field("buttonTxt", &EventActivator::buttonTxt);
    d.field("eventRunning", &EventActivator::eventRunning).field("mainPlayer", &EventActivator::mainPlayer);
    d.field("player", &EventActivator::player).field("enter", &EventActivator::enter);
    d.op("ActivateTrigger", &EventActivator::ActivateTrigger).op("ActivateEvent", &EventActivator::ActivateEvent);
    d.op("ActivateEventId", &EventActivator::ActivateEventId).op("EndEvent", &EventActivator::EndEvent);
    d.op("FreezePlayer", &EventActivator::FreezePlayer).op("Skip", &EventActivator::Skip);
  }

 private:
  void releaseFreeze(bool stepFlagsToo);
  void abandonSteps(bool arrive);
  void turnTowards(SceneObject& who, SceneObject& towards, float dt);

  bool underWay() const;

  static inline std::vector<Handle<EventActivator>> holders_;

  bool holdsFreeze_ = false;
  bool stepFroze_ = false;      // freezeAll raised by a step of this event
  bool stepLockedCam_ = false;  // freezeCam raised by a step of this event
  bool skipping_ = false;
  bool stepping_ = false;
  int pending_ = -1;
  int run_ = 0;
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::StartConditions, "KeyTrigger", "Collide", "TriggerEnter", "AutoStart", "None");
