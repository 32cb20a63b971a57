#pragma once
// The look of the world around the objects: ambient light, fog and the sky's colours. A scene sets
// them through its SceneEnvironment; scripted events may change them at any time (fog colour and
// density, the sky material). They live in the world, so the last values hold until changed.
#include <string>

#include "engine/core/math.h"
#include "engine/core/world_system.h"

namespace mh {

class World;

struct Environment {
  Color ambientColor{0.42f, 0.45f, 0.5f, 1};
  Color fogColor{0.68f, 0.76f, 0.84f, 1};
  float fogDensity = 0.006f;  // exponential-squared fog; 0: none
  Color skyTopColor{0.22f, 0.45f, 0.82f, 1};
  Color skyHorizonColor{0.72f, 0.82f, 0.92f, 1};
  Color groundColor{0.35f, 0.33f, 0.28f, 1};  // below the horizon
  std::string skyMaterial = "Sky";            // whose "_Rotation" (degrees) turns the sky
};

class RenderSettings : public WorldSystem {
 public:
  explicit RenderSettings(World&) {}
  Environment environment;
};

}  // namespace mh
