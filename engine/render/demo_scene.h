#pragma once
// "RenderDemo": a small scene built in code that shows what the renderer draws: generated terrain
// with a seeded scatter of trees, bushes and rocks, the lion wearing a hat and running through its
// clips, three animals at their own clips, a turning sky, fog, shadows, a HUD title with a bar (the
// retained UI) and a caption (the immediate-mode GUI). Used by the windowed game until the map
// scenes exist, and by the render smoke test.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class World;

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

// Registers the scene with the world's scene registry (and the director's type).
void addRenderDemoScene(World& world);

}  // namespace mh
