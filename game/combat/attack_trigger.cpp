/*
 * Holds at most one interaction offer, a target plus a message, and mirrors it on a button.
 * GetActivator replaces the offer, Activator sends its message, and RemoveActivator or a vanished
 * target hides the button.
 */
#include "game/combat/attack_trigger.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/combat/registered_peers.h"
#include "game/events/global_condition.h"

namespace mh::game {

void AttackTriggerC::onCreated() { GlobalConditionC::mainPlayer = &object(); }

void AttackTriggerC::onFirstFrame() {
  if (!Maincam) Maincam = mainCameraObject(world());
  // An offer made before the first frame must keep its button visible.
  if (!activeObject_) showButton(false, "");
}

void AttackTriggerC::GetActivator(SceneObject* obj, const std::string& msg, const std::string& btn) {
  activeObject_ = obj;
  activeMessage_ = msg;
  showButton(true, btn);
}

void AttackTriggerC::RemoveActivator(SceneObject* obj) {
  // A late withdrawal from an earlier object must not clear the newer offer that replaced it.
  if (!obj || activeObject_.get() != obj) return;
  activeObject_.reset();
  activeMessage_.clear();
  showButton(false, "");
}

void AttackTriggerC::Activator() {
  SceneObject* target = activeObject_.get();
  if (!target) {
    // What offered the interaction has gone with its scene or been removed.
    showButton(false, "");
    return;
  }
  if (!activeMessage_.empty()) target->send(activeMessage_);
}

void AttackTriggerC::showButton(bool show, const std::string& label) {
  SceneObject* button = activatorButton.get();
  if (!button) return;
  if (Text* text = button->getInChildren<Text>(true)) text->text = label;
  button->setActive(show);
}

}  // namespace mh::game
