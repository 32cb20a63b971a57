/*
 * Sets up the chosen player object when the level is created, then counts checkpoints until a
 * delayed LevelUp. The index in the preferences store picks an entry of PlyrTransform, which is
 * placed, activated, kept as the player and announced to the camera. Later OnIncrement calls raise
 * score towards the total counted at creation.
 */
#include "game/level-play/level.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

void Level::onCreated() {
  if (!ins)
    ins = this;
  else
    world().remove(object());  // a second set-up goes at the end of the frame; the steps below still run

  const int c = world().system<Prefs>().get(keys::kSelectedCarIndex);
  totalScore = 0;
  // Inactive or disabled boxes stay out of the total, which is fixed here.
  for (BoxCollider* box : object().getAllInChildren<BoxCollider>())
    if (box->isActiveAndEnabled()) ++totalScore;

  if (c < 0 || size_t(c) >= PlyrTransform.size() || !PlyrTransform[size_t(c)]) {
    Log::line("Level: no start object at index " + std::to_string(c));
    return;
  }
  SceneObject& chosen = *PlyrTransform[size_t(c)];
  // Placed before it is activated, so it is never active at its old position.
  if (SceneObject* start = StartPoint.get())
    chosen.transform().setPositionAndRotation(start->transform().position(), start->transform().rotation());
  chosen.setActive(true);
  player = &chosen;
  if (SceneObject* camera = cam.get()) camera->send("SetTarget", Value(&chosen));
}

void Level::onFirstFrame() {
  if (SceneObject* points = CameraPoints.get()) points->setActive(true);
}

void Level::OnIncrement() {
  score += 1;
  if (score >= totalScore) Wait();
}

Sequence Level::Wait() {
  co_await seconds(5.0f);
  invoke(LevelUp);
}

}  // namespace mh::game
