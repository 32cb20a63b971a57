#include "game/art/kind_portraits.h"

#include "game/art/creature_models.h"

namespace mh::art {

PortraitShot kindPortrait(const std::string& model) {
  PortraitShot shot;
  shot.model = model;
  shot.clip = "Walk";
  shot.phase = 0.25f;
  shot.yaw = -40;  // the head to the viewer's left, the far side's legs showing
  // A long-legged kind with antlers stands taller than it is long, and a square picture fitted to its
  // height leaves most of it empty: turned nearer side-on, its body's length fills the width too.
  if (model == "Deer" || model == "Reindeer") shot.yaw = -75;
  shot.eye = {0, 1.6f, 4.5f};
  shot.target = {0, 0.7f, 0};
  shot.fieldOfView = 50;
  shot.lightDirection = glm::normalize(Vec3(-0.5f, -0.65f, -0.55f));  // from above the viewer's right: on the face
  shot.lightIntensity = 1.15f;
  return shot;
}

void registerKindPortraits() {
  for (const std::string& model : creatureModelNames())
    PortraitShots::global().add(model + "Icon", kindPortrait(model));
}

}  // namespace mh::art
