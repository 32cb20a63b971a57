#pragma once
// Loading: the "Loading" scene's controller. Opens the map scene stored under "SceneNameC": the
// scene's file, templates and assets are prepared a piece per frame while the bar (and the
// percentage label) follow the work done, then the scene is loaded from that work. With no scene
// stored, or one that cannot be prepared, it says why in the log and goes to "MainMenu" instead.
// Field names are bound by scene files: keep their spelling.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/scenefile/scene_preparation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mh::game {

class Loading : public Component {
 public:
  static constexpr const char* kFallbackScene = "MainMenu";

  std::string newNameScene;
  Handle<Image> progressBar;   // optional: its fill shows the work done
  Handle<Text> progressLabel;  // optional: the same as a percentage

  float progress() const { return shown_; }

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("newNameScene", &Loading::newNameScene);
    d.field("progressBar", &Loading::progressBar).field("progressLabel", &Loading::progressLabel);
  }

 private:
  void showProgress(float fraction);
  void giveUp(const std::string& why);

  std::unique_ptr<ScenePreparation> preparation_;
  float shown_ = 0;
  bool leaving_ = false;
};

}  // namespace mh::game
