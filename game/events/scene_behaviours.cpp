/*
 * Implements small, independent scene behaviours that act once at creation or start, or poll a key
 * or advance a motion each frame.
 */
#include "game/events/scene_behaviours.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace mh::game {

void KeepOneAcrossLoads::onCreated() {
  // Only an object already kept counts as a rival, so the first one created marks itself below and
  // later namesakes find it.
  for (const auto& o : world().objects())
    if (o.get() != &object() && o->name == object().name && o->keptAcrossLoads() && !o->removing()) {
      world().remove(object());
      return;
    }
  object().keepAcrossLoads();
}

void LoadSceneOnStart::onFirstFrame() {
  if (!scene.empty()) world().loadScene(scene);
}

void MinimapOnOffC::OnOffCamera() {
  if (SceneObject* cam = minimapCam.get()) cam->setActive(!cam->activeSelf());
}

void MinimapOnOffC::onFrame() {
  if (world().system<Input>().keyDown("m") && minimapCam) OnOffCamera();
}

void FullScreenOption::onFrame() {
  if (!world().system<Input>().keyDown("f5")) return;
  Screen& screen = world().system<Platform>().screen();
  // Leaving full screen gives a fixed window size; the earlier one is not remembered.
  if (screen.fullScreen())
    screen.setResolution(1280, 720, false);
  else
    screen.setResolution(screen.displayWidth(), screen.displayHeight(), true);
}

void KeyShortcut::onFrame() {
  if (!key.empty() && world().system<Input>().keyDown(key)) invoke(onKey);
}

void KeyToggle::onFrame() {
  if (key.empty() || !world().system<Input>().keyDown(key)) return;
  if (SceneObject* t = target.get()) t->setActive(!t->activeSelf());
}

void RotateObjectC::onFrame() {
  transform().rotate(Vec3(rotateX, rotateY, rotateZ) * world().time().deltaTime, Space::Self);
}

void UpDownObjectC::onFrame() {
  const float dt = world().time().deltaTime;
  transform().translate(Vec3(moveX, moveY, moveZ) * dt, Space::Self);
  // wait is tested before it grows: with duration 1 and frames of 0.25 s, four frames fill it, and
  // the fifth still moves forward before the direction flips.
  if (wait >= duration) {
    moveX = -moveX;
    moveY = -moveY;
    moveZ = -moveZ;
    wait = 0;
  } else {
    wait += dt;
  }
}

}  // namespace mh::game
