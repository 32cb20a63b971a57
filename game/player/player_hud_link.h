#pragma once
// PlayerHudLinkC: sits on a map's HUD when the lion is not part of the scene but made at its start
// by a spawn marker (SpawnPlayerC). A lion written into a scene names the HUD's howl button and
// countdown label and its health and stamina gauges, and the minimap names the lion; a lion copied from a template can
// name nothing outside itself. This link finds the lion (the object tagged "Player") once it is there and fills in
// whichever of those references are still empty. Nor can a button name that lion: the event layer's interaction
// button calls Interact here, which passes the press on to the lion.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/minimap/minimap_display.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mh::game {

class PlayerHudLinkC : public Component {
 public:
  Handle<SceneObject> magicButton;           // handed to the lion's MagicButton
  Handle<Text> magicTime;                    // handed to the lion's _txtTotalMagic
  Handle<MinimapDisplay> minimap;            // follows the lion
  Handle<Image> healthBar, staminaBar;       // handed to the lion's PlayerHealthBar
  Handle<Text> healthNumber, staminaNumber;  // likewise
  Handle<SceneObject> interactButton;        // handed to the lion's AttackTriggerC
  bool linked = false;

  // The interaction button's press: the lion's attack controller takes it.
  void Interact();

  void onFirstFrame() override { link(); }
  void onFrame() override {
    if (!linked) link();
  }

  template <class D>
  static void describe(D& d) {
    d.field("magicButton", &PlayerHudLinkC::magicButton).field("magicTime", &PlayerHudLinkC::magicTime);
    d.field("minimap", &PlayerHudLinkC::minimap).field("linked", &PlayerHudLinkC::linked);
    d.field("healthBar", &PlayerHudLinkC::healthBar).field("staminaBar", &PlayerHudLinkC::staminaBar);
    d.field("healthNumber", &PlayerHudLinkC::healthNumber).field("staminaNumber", &PlayerHudLinkC::staminaNumber);
    d.field("interactButton", &PlayerHudLinkC::interactButton);
    d.op("Interact", &PlayerHudLinkC::Interact);
  }

 private:
  void link();

  Handle<SceneObject> lion_;
};

}  // namespace mh::game
