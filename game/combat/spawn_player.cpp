/*
 * Decides on the first frame whether the map needs a new player or already has one. A new player
 * is created at this marker and handed to the follow camera; an existing one may be moved to its
 * named spawn point. Both paths store the resulting position in the preferences.
 */
#include "game/combat/spawn_player.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/registered_peers.h"
#include "game/combat/status.h"
#include "game/keys/keys.h"

namespace mh::game {

void SpawnPlayerC::onFirstFrame() {
  if (SceneObject* lion = world().findWithTag("Player"))
    placeArrivingPlayer(*lion);
  else
    createPlayer();
}

void SpawnPlayerC::createPlayer() {
  SceneObject* lion = world().instantiate(player, transform().position(), transform().rotation());
  if (!lion) {
    Log::line("SpawnPlayerC on " + object().path() + " could not create the player");
    return;
  }
  mainCam = mainCameraObject(world());
  if (SceneObject* camera = mainCam.get()) setFieldOf(*camera, kFollowCameraType, "target", Value(lion));
  storePosition(*lion);
  Screen& screen = world().system<Platform>().screen();
  screen.setCursorLocked(true);
  screen.setCursorVisible(false);
}

void SpawnPlayerC::placeArrivingPlayer(SceneObject& lion) {
  const StatusC* status = lion.get<StatusC>();
  // An empty name would match any unnamed object.
  SceneObject* point = status && !status->spawnPointName.empty() ? world().find(status->spawnPointName) : nullptr;
  // Without a matching point, or during a load, the lion stays where it is.
  if (point && !onLoadGame) {
    // Moving the root takes along whatever hierarchy the lion sits in.
    Transform& top = lion.root()->transform();
    top.setPosition(point->transform().position());
    top.setRotation(point->transform().rotation());
  }
  // Must follow the move, or the old position would be stored.
  storePosition(lion);
  // The flag is static and outlives this marker, so it is cleared for the next arrival.
  onLoadGame = false;

  SceneObject* carried = AttackTriggerC::Maincam.get();
  // With no carried camera, the scene's own cameras must stay.
  if (!carried) return;
  for (SceneObject* camera : world().findAllWithTag("MainCamera"))
    if (camera != carried) world().remove(*camera);
}

void SpawnPlayerC::storePosition(const SceneObject& lion) {
  Prefs& prefs = world().system<Prefs>();
  const Vec3 p = lion.transform().position();
  prefs.set(keys::kPlayerX, p.x);
  prefs.set(keys::kPlayerY, p.y);
  prefs.set(keys::kPlayerZ, p.z);
}

}  // namespace mh::game
