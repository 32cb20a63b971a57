/*
 * Decides once, on the first frame, whether the map's completed badge shows, and while active
 * renumbers the child buttons from their order.
 */
#include "game/frontend/level_selection.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/unlock.h"

namespace mh::game {

void LevelSelection::onFirstFrame() {
  SceneObject* badge = completedBadge.get();
  if (!badge) return;
  // The buttons name the map's level-index key; the first one that does speaks for the map.
  for (SceneObject* child : object().children()) {
    const Unlock* button = child->get<Unlock>();
    if (!button) continue;
    // With nothing stored the player stands at level 1. On a map of 10 levels, a stored 11 shows
    // the badge and 10 hides it.
    const int reached = world().system<Prefs>().getInt(button->_strTotalLevels, 1);
    badge->setActive(reached > button->mapLevels());
    return;
  }
}

void LevelSelection::onFrame() {
  if (!active) return;
  const auto& children = object().children();
  for (size_t i = 0; i < children.size(); ++i) {
    // Numbers follow the position among all children, so a child without an Unlock still uses one
    // up.
    if (Unlock* button = children[i]->get<Unlock>()) button->levelNo = int(i) + 1;
    children[i]->name = "Level " + std::to_string(i + 1);
  }
}

void LevelSelection::Play(std::string newName) { world().loadScene(std::move(newName)); }

}  // namespace mh::game
