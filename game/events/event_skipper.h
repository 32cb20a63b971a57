#pragma once
// EventSkipper: skips the events that freeze the game. The "Skip" button (Escape, the gamepad's
// B) or the on-screen button (`button`, shown only while such an event runs) end them at once with their
// effects applied. Keys are read after the frame's other components, so the pause shortcut, which
// stands still while the game is frozen, does not also open on the same Escape. `offers` (what
// holds the interaction button) is hidden while such an event runs: the offer waits under the
// dialogue, not over it.
//
// `touchControls` (the HUD's on-screen joystick and buttons) is hidden while the game is frozen,
// event or not: the lion does not listen then, and in a wide window the dialogue box would cover
// part of them. Only the object is hidden; its canvas's enabled flag, which says whether the player
// has the controls (paused, won, lost), is the level's and stays as it is.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class EventSkipper : public Component {
 public:
  Handle<SceneObject> button;
  Handle<SceneObject> offers;
  Handle<SceneObject> touchControls;

  // Skips every event that holds the freeze.
  void SkipEvents();

  void onAfterFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("button", &EventSkipper::button).field("offers", &EventSkipper::offers);
    d.field("touchControls", &EventSkipper::touchControls);
    d.op("SkipEvents", &EventSkipper::SkipEvents);
  }
};

}  // namespace mh::game
