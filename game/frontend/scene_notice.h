#pragma once
// SceneNotice: a short line for the player over whatever is on show, gone after a few seconds of
// real time. The game puts one up when a screen it was asked to open could not be loaded and it
// went to the main menu instead, so the player knows why the menu came back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class SceneNotice : public Component {
 public:
  static constexpr float kSeconds = 3.0f;
  static constexpr const char* kObjectName = "SceneNotice";

  // Puts up a notice with this text (replacing one still on show).
  static SceneNotice& show(World& world, const std::string& text);

  void onFirstFrame() override { Fade(); }

  template <class D>
  static void describe(D&) {}

 private:
  Sequence Fade();
};

}  // namespace mh::game
