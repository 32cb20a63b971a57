/*
 * Copies the component's fields over the world's single Environment, so whichever component was
 * enabled last wins.
 */
#include "engine/render/scene_environment.h"

#include "engine/core/world.h"

namespace mh {

void SceneEnvironment::onEnabled() {
  Environment& s = world().system<RenderSettings>().environment;
  s.ambientColor = ambientColor;
  s.fogColor = fogColor;
  // A negative density counts as 0, no fog.
  s.fogDensity = fogDensity < 0 ? 0 : fogDensity;
  s.skyTopColor = skyTopColor;
  s.skyHorizonColor = skyHorizonColor;
  s.groundColor = groundColor;
  s.skyMaterial = skyMaterial.empty() ? "Sky" : skyMaterial;
}

}  // namespace mh
