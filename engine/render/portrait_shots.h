#pragma once
// Portraits: a model posed and seen from a camera, drawn once into a texture of its own (a kind's
// icon, a preview). Shots are registered for the whole process by the name of the texture they
// stand in for. A window's portrait pass draws a shot the first time its texture is asked for;
// wherever none can be drawn (headless runs, no off-screen GL) the picture of that name made in
// code is what shows, so every name always has something to draw.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mh {

struct PortraitShot {
  std::string model;        // in the ModelRegistry and ModelLooks
  std::string clip;         // the pose: this clip at `phase` of its length; empty: the rest pose
  float phase = 0;          // 0..1
  float yaw = 0;            // degrees the model is turned about its up axis; 0 faces +Z
  Vec3 eye{0, 1, 4};        // the camera, in the model's space...
  Vec3 target{0, 0.7f, 0};  // ...looking here
  float fieldOfView = 40;   // vertical, degrees; with `fit`, only the first look
  // Narrows the view to the model's silhouette, `margin` of the picture left around it, so any
  // model fills its picture whatever its size.
  bool fit = true;
  float margin = 0.06f;
  Vec3 lightDirection = glm::normalize(Vec3(-0.5f, -0.6f, 0.6f));  // the way the light travels
  float lightIntensity = 1;
  Color ambient{0.42f, 0.45f, 0.5f, 1};  // what the shaded side keeps, as in a scene's default light
  int size = 128;                        // pixels along each side
};

class PortraitShots {
 public:
  static PortraitShots& global();
  // Adds or replaces the shot drawn for `textureName`.
  void add(std::string textureName, PortraitShot shot);
  const PortraitShot* find(std::string_view textureName) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, PortraitShot, std::less<>> shots_;
};

}  // namespace mh
