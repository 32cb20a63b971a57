#pragma once
// Shows and hides the minimap camera with "m".
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class MinimapOnOffC : public Component {
 public:
  Handle<SceneObject> minimapCam;
  void OnOffCamera();
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("minimapCam", &MinimapOnOffC::minimapCam);
    d.op("OnOffCamera", &MinimapOnOffC::OnOffCamera);
  }
};

}  // namespace mh::game
