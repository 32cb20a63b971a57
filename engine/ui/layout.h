#pragma once
// One pass over the retained UI: every shown element with its rectangle in screen pixels, in draw
// order (canvas sort order, then hierarchy order: parents under their children, later siblings on
// top of earlier ones). An element is shown when it is active in the hierarchy under an enabled
// canvas; a canvas inside another only adds its enabled flag. Objects outside any canvas are not UI.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui_turn.h"

namespace mh {

class World;
class SceneObject;

struct UiNode {
  SceneObject* object = nullptr;
  ScreenRect rect;  // screen pixels
  ScreenRect clip;  // the part of the screen it may draw in and be touched in
  Vec2 scale{1};    // screen pixels per layout unit here (canvas scale times object scales)
  UiTurn turn;      // maps `rect` onto the screen when it or a parent is turned
  // Where a point of `rect` lands on the screen.
  Vec2 toScreen(Vec2 layoutPoint) const { return turn.apply(layoutPoint); }
  bool overGui = false;  // under a canvas drawn after the immediate-mode GUI
};

class UiLayout {
 public:
  // Lays out every enabled canvas on a screen of `screen` pixels. Scroll views' offsets are
  // clamped to their content on the way.
  static UiLayout build(const World& world, Vec2 screen);

  const std::vector<UiNode>& nodes() const { return nodes_; }
  const UiNode* find(const SceneObject& object) const;
  // The topmost element under `point` that catches touches, or null. A turned element catches
  // touches inside its turned rectangle; clipping stays square to the screen.
  const UiNode* hitTest(Vec2 point) const;

 private:
  void visitChildren(const SceneObject& parent, const UiNode& node, const ScreenRect& childClip);
  std::vector<UiNode> nodes_;
};

// The part of a `screen`-sized screen that fitInside canvases lay out in: all of it less the
// strips enabled canvases reserve along its top and bottom edges.
ScreenRect fitArea(const World& world, Vec2 screen);

// Whether an element catches touches: any enabled graphic on it with its hit-test flag; with no
// enabled graphic at all, any enabled control (a button made only of a label still works).
bool catchesTouches(const SceneObject& object);

}  // namespace mh
