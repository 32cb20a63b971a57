#include "game/frontend/game_mode_selection.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

void GameModeSelection::LoadJungle(const std::string& myScene) {
  world().system<Prefs>().set(keys::kSceneToLoad, myScene);
  world().loadScene("JungleLevelSelection");
}

void GameModeSelection::LoadArctic(const std::string& myScene) {
  world().system<Prefs>().set(keys::kSceneToLoad, myScene);
  world().loadScene("SnowLevelSelection");
}

void GameModeSelection::OnCloseScene() {
  world().loadScene("MainMenu");
  // The music player carried over from earlier scenes; the main menu brings its own.
  if (SceneObject* music = world().find("Music Source")) world().remove(*music);
}

}  // namespace mh::game
