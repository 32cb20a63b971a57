#pragma once
// What the retained UI looks like this frame, flattened for the renderer (and for tests): pictures
// and text runs in screen pixels, back to front. Fills are already clamped to 0..1 and font sizes
// scaled to pixels; everything else is as the components hold it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_turn.h"

namespace mh {

class SceneObject;
class UiLayout;

struct UiDrawItem {
  enum class Kind { Picture, Text };
  Kind kind = Kind::Picture;
  const SceneObject* source = nullptr;
  bool overGui = false;  // drawn after the immediate-mode GUI
  ScreenRect rect;
  ScreenRect clip;  // draw only inside this (a scroll view's window)
  UiTurn turn;      // `rect` and what is drawn in it, turned onto the screen
  Color color;

  // Pictures (images and raw images). No texture: a plain rectangle in `color`.
  TextureRef texture;
  float fill = 1;
  FillMethod fillMethod = FillMethod::Horizontal;

  // Text runs.
  std::string text;
  FontRef font;
  float fontSize = 0;  // pixels
  TextAlignment alignment = TextAlignment::TopLeft;
  bool wrap = true;
};

std::vector<UiDrawItem> buildDrawList(const UiLayout& layout);

}  // namespace mh
