#include "game/player/arpg_camera.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"
#include "game/level-play/game_cntroller.h"

namespace mh::game {

void ARPGcameraC::onCreated() {
  object().keepAcrossLoads();
  sceneLoadsSeen_ = world().sceneLoads();
  if (!target) target = world().findWithTag("Player");
  const Vec3 euler = transform().eulerAngles();
  x = euler.y;
  // Angles come back in [0, 360); a camera tilted up by 10 degrees has a pitch of -10, not 350,
  // which the pitch limit would otherwise turn into a steep look down.
  y = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
  if (auto* body = object().get<Rigidbody>()) body->freezeRotation = true;
  Screen& screen = world().system<Platform>().screen();
  screen.setCursorLocked(true);
  screen.setCursorVisible(false);
}

void ARPGcameraC::onEnabled() {
  shakingv = 0;
  shakeValue = 0;
  onShaking = false;
  ++shakeRun_;
}

void ARPGcameraC::onFrame() {
  if (world().sceneLoads() == sceneLoadsSeen_) return;
  sceneLoadsSeen_ = world().sceneLoads();
  if (!newSceneHasItsOwnCamera()) return;
  Log::line("ARPGcameraC on " + object().path() + " gives way to the main camera of scene \"" + world().sceneName() +
            "\"");
  handTargetOver();
  world().remove(object());
}

// A lion made during the load (a spawner's first frame runs before this) may have been handed to
// this camera, the one that is about to go; the scene's own follow camera takes it over.
void ARPGcameraC::handTargetOver() {
  if (!target) return;
  for (SceneObject* other : world().findAllWithTag("MainCamera")) {
    if (other == &object() || other->isDescendantOf(object())) continue;
    if (auto* follow = other->get<ARPGcameraC>(); follow && !follow->target) follow->target = target;
  }
}

bool ARPGcameraC::newSceneHasItsOwnCamera() const {
  for (const SceneObject* other : world().findAllWithTag("MainCamera"))
    if (other != &object() && !other->isDescendantOf(object()) && (other->get<Camera>() || other->get<ARPGcameraC>()))
      return true;
  return false;
}

void ARPGcameraC::onAfterFrame() {
  World& w = world();
  Transform& camera = transform();

  shakeWhileFrozen();
  const SceneObject* followed = target.get();
  if (!followed || GlobalConditionC::freezeCam || w.time().timeScale == 0) return;
  // A target followed for the first time (a level's start, a restart, a lion a spawner just made) is
  // seen from behind, looking the way it faces: where it will walk. The level has placed it by now.
  if (followed != followed_.get()) {
    followed_ = target;
    x = followed->transform().eulerAngles().y;
  }

  // While the level's controls are off (paused, or the level over) the view stays where it is.
  const GameCntroller* level = GameCntroller::ins.get();
  const bool looks = !level || level->controlsOn();
  const Input& in = w.system<Input>();
  if (looks) {
    x += in.axis("Mouse X") * xSpeed * kLookScale;
    y -= in.axis("Mouse Y") * ySpeed * kLookScale;
    distance -= in.axis("Mouse ScrollWheel") * w.time().deltaTime * zoomRate * std::abs(distance);
  }
  if (distance > maxDistance)
    distance = maxDistance;
  else if (distance < minDistance)
    distance = minDistance;

  y = ClampAngle(y, yMinLimit, yMaxLimit);
  const Quat rotation = quatFromEuler({y, x, 0});
  camera.setRotation(rotation);
  aim = quatFromEuler({y - aimAngle, x, 0});

  Transform& lion = target->transform();
  if (turnsTarget(*followed)) lion.setRotation(quatFromEuler({0, x, 0}));

  const Vec3 at = lion.position();
  const Vec3 v = rotation * Vec3(targetSide, 0, 1);
  camera.setPosition(at + Vec3(0, targetHeight, 0) - v * distance);

  // Solid colliders only: a trigger volume blocks no view.
  if (Physics* physics = w.findSystem<Physics>()) {
    const Vec3 from(at.x - targetSide, at.y + targetHeight, at.z);
    if (auto blocked = physics->lineCast(from, camera.position(), Triggers::Ignore)) {
      hit = *blocked;
      if (hit.tag == "Wall") camera.setPosition(hit.point + hit.normal * kWallMargin);
    }
  }

  if (onShaking) {
    shakeValue = w.random().range(-shakingv, shakingv) * kShakeScale;
    camera.setPosition(camera.position() + Vec3(0, shakeValue, 0));
  }
}

// A frozen camera is not placed again each frame, so its shake is an offset around the frozen
// place that is taken back when the next one is applied and when the shake ends.
void ARPGcameraC::shakeWhileFrozen() {
  if (!GlobalConditionC::freezeCam) {
    frozenOffset_ = 0;
    return;
  }
  float offset = 0;
  if (onShaking) {
    shakeValue = world().random().range(-shakingv, shakingv) * kShakeScale;
    offset = shakeValue;
  }
  Transform& camera = transform();
  camera.setPosition(camera.position() + Vec3(0, offset - frozenOffset_, 0));
  frozenOffset_ = offset;
}

bool ARPGcameraC::turnsTarget(const SceneObject& t) const {
  const Input& in = world().system<Input>();
  const bool moved = in.axis("Horizontal") != 0 || in.axis("Vertical") != 0;
  const AttackTriggerC* attack = t.get<AttackTriggerC>();
  const bool casting = attack && attack->isCasting;
  if (!moved && !casting && !lockOn) return false;
  return t.get<StatusC>() && !GlobalConditionC::freezeAll && !GlobalConditionC::freezePlayer;
}

void ARPGcameraC::Shake(float val, float dur) {
  if (onShaking) return;
  shakingv = val;
  Shaking(dur);
}

Sequence ARPGcameraC::Shaking(float dur) {
  const int run = ++shakeRun_;
  onShaking = true;
  co_await seconds(dur);
  if (run != shakeRun_) co_return;
  shakingv = 0;
  shakeValue = 0;
  onShaking = false;
}

float ARPGcameraC::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

}  // namespace mh::game
