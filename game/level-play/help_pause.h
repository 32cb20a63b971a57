#pragma once
// HelpPause: on the help box of a map. While it is shown the level stands still as under the pause
// panel (controls off, countdown stopped); closing it gives the controls back, unless the level
// ended or was paused meanwhile.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class HelpPause : public Component {
 public:
  void onEnabled() override;
  void onDisabled() override;

  template <class D>
  static void describe(D&) {}

 private:
  bool stopped_ = false;  // whether this help box switched the controls off
};

}  // namespace mh::game
