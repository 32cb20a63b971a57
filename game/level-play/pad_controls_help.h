#pragma once
// PadControlsHelp: on a map's help box. While the box is shown and a gamepad is connected, a line
// under the keyboard's controls names the pad's buttons for each action, in its maker's labels and
// as the input bindings have them ("Gamepad: Bite Square  Swipe Circle  Jump Cross ...").
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

namespace mh::game {

class PadControlsHelp : public Component {
 public:
  Handle<Text> padLine;

  void onEnabled() override;

  // The line for the pad in use (else the pad plugged in last), or empty without a pad.
  std::string line() const;

  template <class D>
  static void describe(D& d) {
    d.field("padLine", &PadControlsHelp::padLine);
  }
};

}  // namespace mh::game
