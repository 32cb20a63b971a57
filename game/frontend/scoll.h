#pragma once
// ScollC: a page switcher. Of a group of pages, and of a group of indicator pictures, exactly one
// is shown: the current one. Field and operation names are bound by scene files: keep their
// spelling.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class ScollC : public Component {
 public:
  Handle<SceneObject> CurrentScroll;
  Handle<SceneObject> CurrentActiveImage;

  void GetCUrrentScroll(Handle<SceneObject> page);
  void GetCurrentImage(Handle<SceneObject> image);

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("CurrentScroll", &ScollC::CurrentScroll).field("CurrentActiveImage", &ScollC::CurrentActiveImage);
    d.op("GetCUrrentScroll", &ScollC::GetCUrrentScroll).op("GetCurrentImage", &ScollC::GetCurrentImage);
  }
};

}  // namespace mh::game
