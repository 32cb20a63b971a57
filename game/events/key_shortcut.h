#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Calls its bindings when a key goes down (Escape pauses the level), unless an event freezes the game.
class KeyShortcut : public Component {
 public:
  std::string key;
  Bindings onKey;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("key", &KeyShortcut::key).field("onKey", &KeyShortcut::onKey);
  }
};

}  // namespace mh::game
