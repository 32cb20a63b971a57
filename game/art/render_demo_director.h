#pragma once
// The director of the "RenderDemo" scene (see render_demo_scene.h).
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

// Turns the sky like a level does, cycles the lion's clips and writes the GUI caption.
class RenderDemoDirector : public Component {
 public:
  float clipSeconds = 3;  // how long each of the lion's clips shows

  static constexpr const char* kCaption = "Procedural sky, fog, shadows, instanced vegetation";
  // Where the caption goes on a screen of that size (pixels, origin top left).
  static Vec4 captionRect(int screenWidth, int screenHeight);

  void onFrame() override;
  void onGui() override;

  template <class D>
  static void describe(D& d) {
    d.field("clipSeconds", &RenderDemoDirector::clipSeconds);
  }

 private:
  int shown_ = -1;
};

}  // namespace mh
