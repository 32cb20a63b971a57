#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Shows and hides an object when a key goes down (F1: the controls panel).
class KeyToggle : public Component {
 public:
  std::string key;
  Handle<SceneObject> target;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("key", &KeyToggle::key).field("target", &KeyToggle::target);
  }
};

}  // namespace mh::game
