/*
 * Opens a level button by comparing its number with the stored level, and on a click stores that
 * number before loading the next scene.
 */
#include "game/frontend/levels_selection.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/keys/keys.h"

namespace mh::game {

void LevelsSelection::onFirstFrame() {
  // Resets the world's time scale, which an earlier scene may have changed.
  world().setTimeScale(1);
  if (LevelNo <= world().system<Prefs>().get(keys::kCurrentLevel))
    if (Button* button = object().get<Button>()) button->interactable = true;
}

void LevelsSelection::OnClick() {
  world().system<Prefs>().set(keys::kCurrentLevel, LevelNo);
  world().loadScene("Loading");
}

}  // namespace mh::game
