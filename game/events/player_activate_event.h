#pragma once
// PlayerActivateEvent: sits on the player. While the player faces an object that carries an event
// (tagged "TriggerEvent") within `checkDistance`, it shows the prompt "[e] Check" ("[View] Check"
// and the like while the player is on a gamepad); the trigger key, Return or the gamepad's Back
// ("Interact") starts that object's event.
//
// The type and field names are bound by scene files; keep them as they are.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/gui/gui_style.h"

namespace mh::game {

class PlayerActivateEvent : public Component {
 public:
  std::string triggerKey = "e";
  float checkDistance = 1.5f;
  bool showUi = false;
  GuiStyle textStyle;
  // Height of the look-ahead ray above the object's origin: a player whose origin is at its feet
  // looks from its chest, not along the ground.
  float rayHeight = 0;

  void ActivateEvent();

  void onFrame() override;
  void onGui() override;

  template <class D>
  static void describe(D& d) {
    d.field("triggerKey", &PlayerActivateEvent::triggerKey).field("checkDistance", &PlayerActivateEvent::checkDistance);
    d.field("showUi", &PlayerActivateEvent::showUi).field("textStyle", &PlayerActivateEvent::textStyle);
    d.field("rayHeight", &PlayerActivateEvent::rayHeight);
    d.op("ActivateEvent", &PlayerActivateEvent::ActivateEvent);
  }

 private:
  SceneObject* facing();
};

}  // namespace mh::game
