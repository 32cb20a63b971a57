#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"

namespace mh {

void Camera::onEnabled() {
  // The projection finds the main camera whenever it is asked, so it follows camera switches and
  // cameras that go away; installing it again is harmless.
  World& w = world();
  Gui& gui = w.system<Gui>();
  gui.setProjection([&w, &gui](Vec3 point) {
    const Camera* camera = findMainCamera(w);
    if (!camera) return Vec3(0, 0, -1);
    const Vec2 screen(float(gui.screenWidth()), float(gui.screenHeight()));
    return projectToScreen(makeCameraView(*camera, screen.x / screen.y), point, screen);
  });
}

CameraView makeCameraView(Vec3 position, Quat rotation, float fieldOfView, float nearClip, float farClip,
                          float aspect) {
  CameraView v;
  v.position = position;
  v.forward = rotation * kForward;
  v.nearClip = nearClip;
  v.farClip = farClip;
  // The world's axes are left-handed, so the view keeps them and a left-handed projection maps
  // +X to the right of the screen and +Z into it: nothing is mirrored.
  const Mat4 cameraToWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
  v.view = glm::inverse(cameraToWorld);
  v.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, nearClip, farClip);
  v.viewProjection = v.projection * v.view;
  return v;
}

CameraView makeCameraView(const Camera& camera, float aspect) {
  const Transform& t = camera.transform();
  return makeCameraView(t.position(), t.rotation(), camera.fieldOfView, camera.nearClip, camera.farClip, aspect);
}

Vec3 projectToScreen(const CameraView& view, Vec3 world, Vec2 screen) {
  const Vec4 clip = view.viewProjection * Vec4(world, 1);
  const float depth = glm::dot(world - view.position, view.forward);
  if (clip.w <= 1e-6f) return {0, 0, depth};
  const Vec2 ndc = Vec2(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, depth};
}

Camera* findMainCamera(const World& world) {
  Camera* any = nullptr;
  for (const auto& object : world.objects()) {
    if (!object->activeInHierarchy() || object->removing()) continue;
    Camera* camera = object->get<Camera>();
    if (!camera || !camera->isEnabled()) continue;
    if (object->tag == "MainCamera") return camera;
    if (!any) any = camera;
  }
  return any;
}

}  // namespace mh
