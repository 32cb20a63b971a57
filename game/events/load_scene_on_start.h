#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Loads another scene on its first frame: a scene that stands in for one not built yet.
class LoadSceneOnStart : public Component {
 public:
  std::string scene;
  void onFirstFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("scene", &LoadSceneOnStart::scene);
  }
};

}  // namespace mh::game
