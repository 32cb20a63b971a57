#pragma once
// The root of a piece of retained UI. Everything below a canvas is laid out on the screen and drawn
// while the canvas is enabled; switching the component off hides (and stops the touches of) the
// whole tree without touching the objects' active flags. Canvases draw in sort order, lower first;
// equal orders keep hierarchy order. Canvases marked overGui form a second layer, drawn after the
// immediate-mode GUI; touches reach them first all the same, by sort order.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace mh {

class Canvas : public Component {
 public:
  int32_t sortOrder = 0;
  // The screen size the layout was made for. Offsets and sizes below the canvas are in units of
  // that screen and scale with the real one; (0, 0) keeps one unit per pixel.
  Vec2 referenceResolution{0, 0};
  // 0 scales with the width, 1 with the height, in between a blend (geometric, so a screen twice as
  // wide and half as high at 0.5 keeps scale 1).
  float matchWidthOrHeight = 0.5f;
  // Drawn after the immediate-mode GUI, over everything (a full-screen ad, a system dialog).
  bool overGui = false;
  // When set, the layout shrinks or grows to fit inside the screen whatever its shape: the scale is
  // the smaller of the width's and the height's ratios (matchWidthOrHeight is not used). A HUD made
  // for a wide screen then stays whole on a narrow or a portrait one.
  bool fitInside = false;
  // Its controls take part in keyboard and gamepad navigation (menus). Off by default: in a level
  // the arrows walk and Return interacts, and they must not also pick the HUD's buttons.
  bool navigation = false;
  // Screen pixels along the top and bottom edges this canvas keeps for itself while it is enabled
  // (an ad banner): fitInside canvases lay out in the rest of the screen, so nothing of theirs
  // hides under it. Nothing is kept while no canvas asks.
  float reservedTop = 0;
  float reservedBottom = 0;

  // Screen pixels per layout unit on a screen of this size.
  float scaleFor(Vec2 screen) const;

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("sortOrder", &Canvas::sortOrder)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("overGui", &Canvas::overGui)
        .field("fitInside", &Canvas::fitInside)
        .field("navigation", &Canvas::navigation)
        .field("reservedTop", &Canvas::reservedTop)
        .field("reservedBottom", &Canvas::reservedBottom);
  }
};

}  // namespace mh
