#pragma once
// Loading: the "Loading" scene's controller. Opens the map scene stored under "SceneNameC": the
// scene's file, templates and assets are prepared a piece per frame while the bar (and the
// percentage label) follow the work done, then the scene is loaded from that work. With no scene
// stored, or one that cannot be prepared, it says why in the log (and, for a moment, on the screen)
// and goes to "MainMenu" instead.
// Field names are bound by scene files: keep their spelling.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/scenefile/scene_preparation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mh::game {

class Loading : public Component {
 public:
  static constexpr const char* kFallbackScene = "MainMenu";
  static constexpr float kMessageSeconds = 2.0f;  // real time the failure stays on the screen

  std::string newNameScene;
  Handle<Image> progressBar;   // optional: its fill shows the work done
  Handle<Text> progressLabel;  // optional: the same as a percentage
  Handle<Text> messageLabel;   // optional: shown with a word for the player when loading fails

  float progress() const { return shown_; }

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("newNameScene", &Loading::newNameScene);
    d.field("progressBar", &Loading::progressBar).field("progressLabel", &Loading::progressLabel);
    d.field("messageLabel", &Loading::messageLabel);
  }

 private:
  void showProgress(float fraction);
  void giveUp(const std::string& why);
  Sequence Wait_Menu();

  std::unique_ptr<ScenePreparation> preparation_;
  float shown_ = 0;
  bool leaving_ = false;
};

}  // namespace mh::game
