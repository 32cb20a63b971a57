#pragma once
// ActiveHelemtC: puts on the lion the hat chosen in the shop (the index stored under "HatsPlayer").
// The other hats keep the state the scene gives them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class ActiveHelemtC : public Component {
 public:
  std::vector<Handle<SceneObject>> HatsArry;  // indexed like the shop's hat list

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("HatsArry", &ActiveHelemtC::HatsArry);
  }
};

}  // namespace mh::game
