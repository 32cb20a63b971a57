#pragma once
// PauseShortcut: the "Pause" button (Escape, P, gamepad Start) pauses a running level and, pressed
// again on the pause panel, resumes it. It does nothing while the controls are off for any other
// reason (an end sequence), so no key can bring the controls back under an end panel, nor while a
// scripted event holds the game.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class PauseShortcut : public Component {
 public:
  static constexpr const char* kButton = "Pause";

  void onFrame() override;

  template <class D>
  static void describe(D&) {}
};

}  // namespace mh::game
