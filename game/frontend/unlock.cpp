/*
 * Settles a button's state once, on the first frame, from the map's level key and the button's own
 * stored flag. The flag is written before it is read back, so a newly reached level opens at once.
 * A click stores the level and scene keys before requesting the loading scene.
 */
#include "game/frontend/unlock.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/keys/keys.h"

namespace mh::game {

namespace {
constexpr int kLevelIndexDefault = 1;  // a map never played opens its first level
}

void Unlock::onFirstFrame() {
  world().setTimeScale(1);
  Prefs& prefs = world().system<Prefs>();
  CurrentLevel = prefs.getInt(_strTotalLevels, kLevelIndexDefault);
  i = prefs.getInt(object().name, 0);
  // With ten buttons, a stored 10 flags only the button numbered 10, while 11 exceeds the count
  // and flags all ten.
  if (levelNo == CurrentLevel || CurrentLevel > mapLevels()) {
    prefs.setInt(object().name, 1);
    i = prefs.getInt(object().name, 0);
  }
  if (i == 1) open();
  if (i == 0) lock();
}

int Unlock::mapLevels() const {
  const SceneObject* parent = object().parent();
  if (!parent) return 1;
  return int(std::count_if(parent->children().begin(), parent->children().end(),
                           [](const SceneObject* child) { return child->get<Unlock>() != nullptr; }));
}

void Unlock::open() {
  if (SceneObject* icon = lockIcon.get()) icon->setActive(false);
  if (Text* label = myname.get()) {
    label->text = std::to_string(levelNo);
    label->object().setActive(true);
  }
  Button* button = object().get<Button>();
  if (!button) return;
  button->interactable = true;
  // A binding already present is kept alone, since a second would run BtnClick twice per click.
  const bool bound = std::any_of(button->onClick.begin(), button->onClick.end(), [&](const Binding& b) {
    return b.target.get() == &object() && b.component == "Unlock" && b.operation == "BtnClick";
  });
  if (!bound) button->onClick.push_back(Binding{&object(), "Unlock", "BtnClick", {}});
}

void Unlock::lock() {
  if (SceneObject* icon = lockIcon.get()) icon->setActive(true);
  if (Button* button = object().get<Button>()) button->interactable = false;
}

void Unlock::BtnClick() {
  Prefs& prefs = world().system<Prefs>();
  // Choosing level 3 after reaching 8 moves the key back to 3; button 8 stays open through its own
  // flag.
  prefs.setInt(_strTotalLevels, levelNo);
  prefs.set(keys::kSceneNameC, nameScene1);
  world().loadScene("Loading");
}

}  // namespace mh::game
