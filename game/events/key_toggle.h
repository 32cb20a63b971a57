#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Shows and hides an object when a key goes down, or a button of the input bindings does (the
// "Help" button, F1 or the pad's right stick: the controls panel). Name one of the two: a key
// that the button is also bound to would toggle twice in one press.
class KeyToggle : public Component {
 public:
  std::string key;
  std::string button;
  Handle<SceneObject> target;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("key", &KeyToggle::key).field("button", &KeyToggle::button).field("target", &KeyToggle::target);
  }
};

}  // namespace mh::game
