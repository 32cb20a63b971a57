/*
 * Prepares the stored scene piece by piece while showing progress, then loads it. onFirstFrame
 * creates the preparation and onFrame advances it; any failure goes through giveUp, which leads to
 * the fallback scene. Once leaving_ is set, onFrame does nothing more, so a scene change is not
 * requested again.
 */
#include "game/frontend/loading.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

void Loading::onFirstFrame() {
  newNameScene = world().system<Prefs>().get(keys::kSceneNameC);
  showProgress(0);
  if (newNameScene.empty()) {
    giveUp("no scene is stored under \"SceneNameC\"");
    return;
  }
  if (newNameScene == world().sceneName()) {  // a hand-edited store: it would load itself for ever
    giveUp("\"SceneNameC\" names the loading scene itself");
    return;
  }
  preparation_ = std::make_unique<ScenePreparation>(world(), newNameScene);
}

// One piece of work a frame, so the bar moves with it; the frame after the last piece loads.
void Loading::onFrame() {
  if (!preparation_ || leaving_) return;
  // Checked before stepping, so the last piece's progress is set one frame before the load.
  if (preparation_->finished()) {
    leaving_ = true;
    world().loadScene(newNameScene);
    return;
  }
  preparation_->step();
  if (preparation_->failed()) {
    giveUp("cannot prepare scene \"" + newNameScene + "\": " + preparation_->error());
    return;
  }
  showProgress(preparation_->progress());
}

void Loading::showProgress(float fraction) {
  shown_ = fraction;
  if (Image* bar = progressBar.get()) bar->fill = fraction;
  // Rounds down, so 0.999 shows "99 %" and "100 %" appears only at the full fraction.
  if (Text* label = progressLabel.get()) label->text = std::to_string(int(std::floor(fraction * 100))) + " %";
}

void Loading::giveUp(const std::string& why) {
  Log::line("Loading: " + why + "; going to the main menu");
  leaving_ = true;
  Text* message = messageLabel.get();
  if (!message) {
    // With no label to show the reason there is nothing to wait for.
    world().loadScene(kFallbackScene);
    return;
  }
  message->text = "This map cannot be opened. Back to the main menu...";
  // The label's object may be inactive in the scene until it is needed.
  message->object().setActive(true);
  Wait_Menu();
}

Sequence Loading::Wait_Menu() {
  co_await realSeconds(kMessageSeconds);
  world().loadScene(kFallbackScene);
}

}  // namespace mh::game
