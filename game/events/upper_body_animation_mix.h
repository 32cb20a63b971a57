#pragma once
// UpperBodyAnimationMixC: restricts some of a model's clips to one bone and the bones below it,
// so that they move only the upper body (an attack played over a run).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class UpperBodyAnimationMixC : public Component {
 public:
  Handle<SceneObject> mainModel;
  std::string upperBody;  // the bone's name in the model's skeleton
  std::vector<ClipRef> animationFile{ClipRef{}};
  void onFirstFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("mainModel", &UpperBodyAnimationMixC::mainModel).field("upperBody", &UpperBodyAnimationMixC::upperBody);
    d.field("animationFile", &UpperBodyAnimationMixC::animationFile);
  }
};

}  // namespace mh::game
