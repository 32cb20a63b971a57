#pragma once
// A camera: how the scene is seen from its object. The main camera is the first active camera on
// an object tagged "MainCamera" (or, when none is tagged, the first active camera); the renderer
// draws from it and the immediate-mode GUI projects world points through it. The follow camera and
// scripted events move the camera's object; the camera itself only holds the lens.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace mh {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 600;
  Color clearColor{0.45f, 0.62f, 0.85f, 1};
  bool drawSky = true;  // off: clear to clearColor

  void onEnabled() override;

  template <class D>
  static void describe(D& d) {
    d.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("clearColor", &Camera::clearColor)
        .field("drawSky", &Camera::drawSky);
  }
};

// The matrices of one view. View space: +X right, +Y up, +Z into the screen, like the world.
struct CameraView {
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 viewProjection{1};
  Vec3 position{0};
  Vec3 forward{0, 0, 1};
  float nearClip = 0.3f;
  float farClip = 600;
};

CameraView makeCameraView(const Camera& camera, float aspect);
CameraView makeCameraView(Vec3 position, Quat rotation, float fieldOfView, float nearClip, float farClip, float aspect);

// Where `world` lands on a screen of `screen` pixels: origin bottom left, z the distance in front
// of the camera along its view (z <= 0: behind it).
Vec3 projectToScreen(const CameraView& view, Vec3 world, Vec2 screen);

Camera* findMainCamera(const World& world);

}  // namespace mh
