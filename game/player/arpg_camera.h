#pragma once
// ARPGcameraC: the main camera's orbit-and-follow behaviour. After every frame, once all movement
// is done, it places the camera behind and above its target (starting behind its back, looking the
// way it faces, whenever it starts following a target), lets the player orbit with the look
// axes and zoom with the scroll axis, pulls the camera in front of walls, turns the lion to the
// camera's heading while the lion is being moved, and shakes the view on request.
//
// It survives scene loads. A newly loaded scene that brings its own main camera (a level restart,
// the main menu) replaces it: at that load the surviving follow camera removes itself, so there are
// never two follow cameras or two main cameras. A scene without a main camera keeps the survivor.
//
// Others reach it through the object tagged "MainCamera": by name, "Shake" takes (strength,
// duration, unused) as one vector, and "SetNewTarget" and "SetTarget" take the object to follow.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/physics/physics.h"

namespace mh::game {

class ARPGcameraC : public Component {
 public:
  static constexpr float kLookScale = 0.02f;  // look axes are per-frame deltas
  static constexpr float kShakeScale = 0.2f;  // offsets stay within a fifth of the strength
  static constexpr float kWallMargin = 0.1f;  // how far in front of a wall the camera stops

  Handle<SceneObject> target;
  float targetHeight = 1.2f;
  float targetSide = -0.15f;  // fraction of the distance
  float distance = 4.0f;
  float maxDistance = 6.0f;
  float minDistance = 1.0f;
  float xSpeed = 250.0f;
  float ySpeed = 120.0f;
  float yMinLimit = -10.0f;
  float yMaxLimit = 70.0f;
  float zoomRate = 80.0f;
  float rotationDampening = 3.0f;
  float x = 20.0f;  // yaw
  float y = 0.0f;   // pitch
  Quat aim{1, 0, 0, 0};
  float aimAngle = 8.0f;
  RayHit hit;
  float shakeValue = 0.0f;
  bool onShaking = false;
  float shakingv = 0.0f;
  bool lockOn = false;

  void SetNewTarget(SceneObject* p) { target = p; }
  // Ignored while a shake runs.
  void Shake(float val, float dur);
  Sequence Shaking(float dur);
  static float ClampAngle(float angle, float min, float max);

  void onCreated() override;
  void onEnabled() override;
  void onFrame() override;
  void onAfterFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("target", &ARPGcameraC::target).field("targetHeight", &ARPGcameraC::targetHeight);
    d.field("targetSide", &ARPGcameraC::targetSide).field("distance", &ARPGcameraC::distance);
    d.field("maxDistance", &ARPGcameraC::maxDistance).field("minDistance", &ARPGcameraC::minDistance);
    d.field("xSpeed", &ARPGcameraC::xSpeed).field("ySpeed", &ARPGcameraC::ySpeed);
    d.field("yMinLimit", &ARPGcameraC::yMinLimit).field("yMaxLimit", &ARPGcameraC::yMaxLimit);
    d.field("zoomRate", &ARPGcameraC::zoomRate).field("rotationDampening", &ARPGcameraC::rotationDampening);
    d.field("x", &ARPGcameraC::x).field("y", &ARPGcameraC::y).field("aimAngle", &ARPGcameraC::aimAngle);
    d.field("shakeValue", &ARPGcameraC::shakeValue).field("onShaking", &ARPGcameraC::onShaking);
    d.field("shakingv", &ARPGcameraC::shakingv).field("lockOn", &ARPGcameraC::lockOn);
    d.op("SetNewTarget", &ARPGcameraC::SetNewTarget).op("SetTarget", &ARPGcameraC::SetNewTarget);
    d.op("Shake", &ARPGcameraC::shakeByName);
  }

 private:
  void shakeByName(Vec3 strengthAndDuration) { Shake(strengthAndDuration.x, strengthAndDuration.y); }
  void shakeWhileFrozen();
  bool turnsTarget(const SceneObject& t) const;
  bool newSceneHasItsOwnCamera() const;
  void handTargetOver();

  Handle<SceneObject> followed_;  // the target the view last turned behind
  int sceneLoadsSeen_ = 0;
  int shakeRun_ = 0;           // a shake ended early by enabling must not end a later one
  float frozenOffset_ = 0.0f;  // shake offset applied to the frozen camera's place
};

}  // namespace mh::game
