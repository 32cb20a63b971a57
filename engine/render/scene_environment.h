#pragma once
// A scene's ambient light, fog and sky colours, handed to the world's RenderSettings when the
// scene starts (and whenever the component is enabled again).
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/render/render_settings.h"

namespace mh {

class SceneEnvironment : public Component {
 public:
  Color ambientColor{0.42f, 0.45f, 0.5f, 1};
  Color fogColor{0.68f, 0.76f, 0.84f, 1};
  float fogDensity = 0.006f;
  Color skyTopColor{0.22f, 0.45f, 0.82f, 1};
  Color skyHorizonColor{0.72f, 0.82f, 0.92f, 1};
  Color groundColor{0.35f, 0.33f, 0.28f, 1};
  std::string skyMaterial = "Sky";

  void onEnabled() override;

  template <class D>
  static void describe(D& d) {
    d.field("ambientColor", &SceneEnvironment::ambientColor)
        .field("fogColor", &SceneEnvironment::fogColor)
        .field("fogDensity", &SceneEnvironment::fogDensity)
        .field("skyTopColor", &SceneEnvironment::skyTopColor)
        .field("skyHorizonColor", &SceneEnvironment::skyHorizonColor)
        .field("groundColor", &SceneEnvironment::groundColor)
        .field("skyMaterial", &SceneEnvironment::skyMaterial);
  }
};

}  // namespace mh
