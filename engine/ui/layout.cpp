/*
 * Turns the object tree into a flat list of screen rectangles, parents before children. build()
 * collects the outermost enabled canvases, sorts them and walks each with visitChildren(), which
 * hands rectangle, clip, scale and turn down from parent to child. hitTest() reads the same list
 * backwards to find the topmost element first. fitArea() gathers its canvases another way but
 * shares the strip arithmetic with build(), so both agree on the area.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace mh {
namespace {

struct TopCanvas {
  const Canvas* canvas;
  size_t order;  // position in the hierarchy walk
};

// Stops at the first canvas on each branch even when it is disabled, so a switched-off canvas also
// hides the enabled canvases inside it.
void findCanvases(const SceneObject& o, std::vector<TopCanvas>& out) {
  if (!o.activeInHierarchy()) return;
  if (const Canvas* c = o.get<Canvas>()) {
    if (c->isEnabled()) out.push_back({c, out.size()});
    return;  // canvases inside it belong to it
  }
  for (const SceneObject* child : o.children()) findCanvases(*child, out);
}

bool hiddenByCanvas(const SceneObject& o) {
  const Canvas* c = o.get<Canvas>();
  return c && !c->isEnabled();
}

// Must skip the same children as visitChildren(), or a scrolled grid's measured size would not
// match the cells it places.
int activeChildCount(const SceneObject& o) {
  int n = 0;
  for (const SceneObject* c : o.children())
    if (c->activeSelf() && !hiddenByCanvas(*c)) ++n;
  return n;
}

Vec2 pivotOf(const SceneObject& o) {
  const RectTransform* rt = o.get<RectTransform>();
  return rt ? rt->pivot : Vec2(0.5f);
}

template <class T>
T* enabledComponent(const SceneObject& o) {
  T* c = o.get<T>();
  return c && c->isEnabled() ? c : nullptr;
}

}  // namespace

bool catchesTouches(const SceneObject& object) {
  bool anyGraphic = false;
  for (const Graphic* g : object.getAll<Graphic>()) {
    if (!g->isEnabled()) continue;
    if (g->hitTest) return true;
    anyGraphic = true;
  }
  if (anyGraphic) return false;
  for (const UiControl* c : object.getAll<UiControl>())
    if (c->isEnabled()) return true;
  return false;
}

std::vector<TopCanvas> topCanvases(const World& world) {
  std::vector<TopCanvas> canvases;
  for (const SceneObject* root : world.roots()) findCanvases(*root, canvases);
  return canvases;
}

ScreenRect fitAreaAmong(const std::vector<TopCanvas>& canvases, Vec2 screen) {
  float top = 0, bottom = 0;
  for (const TopCanvas& c : canvases) {
    top = std::max(top, c.canvas->reservedTop);
    bottom = std::max(bottom, c.canvas->reservedBottom);
  }
  // Strips never take more than half the screen between them: the layout must stay usable.
  const float kept = top + bottom, most = screen.y / 2;
  // Both strips shrink by the same factor: 300 and 500 on a screen 1000 high ask for 800 where 500
  // is the most, so they become 187.5 and 312.5.
  if (kept > most) top *= most / kept, bottom *= most / kept;
  return {{0, top}, {screen.x, screen.y - bottom}};
}

// The same canvases as topCanvases(), found through the Ui's list rather than a walk of every
// object: the minimap asks each frame.
ScreenRect fitArea(const World& world, Vec2 screen) {
  std::vector<TopCanvas> canvases;
  if (const Ui* ui = world.findSystem<Ui>())
    for (const Handle<Canvas>& handle : ui->canvases()) {
      const Canvas* c = handle.get();
      if (!c || !c->isEnabled() || !c->object().activeInHierarchy()) continue;
      // A canvas with another anywhere above it is left out, whether the outer one is enabled or
      // not, as findCanvases() does.
      bool nested = false;
      for (const SceneObject* up = c->object().parent(); up && !nested; up = up->parent())
        nested = up->get<Canvas>() != nullptr;
      if (!nested) canvases.push_back({c, canvases.size()});
    }
  return fitAreaAmong(canvases, screen);
}

UiLayout UiLayout::build(const World& world, Vec2 screen) {
  std::vector<TopCanvas> canvases = topCanvases(world);
  // A plain sort could swap canvases of equal order; the hierarchy order from the walk has to
  // survive.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const TopCanvas& a, const TopCanvas& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });

  UiLayout layout;
  const ScreenRect full{{0, 0}, screen};
  const ScreenRect fit = fitAreaAmong(canvases, screen);
  for (const TopCanvas& top : canvases) {
    const ScreenRect area = top.canvas->fitInside ? fit : full;
    // The scale follows the area left by the strips: a 1000 by 500 reference fitted into 1000 by
    // 400 gets 0.8. The clip stays the full screen.
    const float scale = top.canvas->scaleFor(area.size());
    UiNode node{&top.canvas->object(), area, full, Vec2(scale), {}, top.canvas->overGui};
    layout.nodes_.push_back(node);
    layout.visitChildren(top.canvas->object(), node, full);
  }
  return layout;
}

void UiLayout::visitChildren(const SceneObject& parent, const UiNode& node, const ScreenRect& childClip) {
  const GridLayout* grid = enabledComponent<GridLayout>(parent);
  ScrollView* scroll = enabledComponent<ScrollView>(parent);
  int cell = 0;
  for (SceneObject* child : parent.children()) {
    if (!child->activeSelf() || hiddenByCanvas(*child)) continue;

    ScreenRect rect = node.rect;  // an element without its own rectangle fills its parent's
    const RectTransform* rt = child->get<RectTransform>();
    // The minimum only raises the scale: 0.5 from the parent with a minimum of 0.8 gives 0.8. Grid
    // cells ignore it because the grid spaces them by the parent's scale.
    const Vec2 scale = rt && !grid ? glm::max(node.scale, Vec2(rt->minScale)) : node.scale;
    if (grid) {
      // Hidden children were skipped above without using an index, so they leave no gap.
      rect = grid->cell(node.rect, cell++, node.scale);
    } else if (rt) {
      rect = rt->place(node.rect, scale);
    }

    // The sizes below are divided by the scale, so a view shrunk to zero is left unscrolled.
    if (scroll && scroll->content.get() == child && node.scale.x > 0 && node.scale.y > 0) {
      Vec2 contentSize = rect.size() / node.scale;
      if (const GridLayout* inner = enabledComponent<GridLayout>(*child))
        contentSize = glm::max(contentSize, inner->extent(activeChildCount(*child), contentSize.x));
      // Clamping writes to the scroll view and comes before the shift, so this layout already uses
      // the corrected offset.
      scroll->clampOffset(contentSize, node.rect.size() / node.scale);
      const Vec2 shift = scroll->offset * node.scale;
      rect.min -= shift;
      rect.max -= shift;
    }

    // The object's own scale grows or shrinks it (and everything in it) about its pivot.
    const Vec2 own{child->transform().localScale()};
    const Vec2 pivotPoint = rect.min + rect.size() * pivotOf(*child);
    // From 100 to 200 with pivot 0.5 and own scale 2, the edges become 50 and 250 while the pivot
    // stays at 150.
    rect = {pivotPoint + (rect.min - pivotPoint) * own, pivotPoint + (rect.max - pivotPoint) * own};

    // Its own turn about the z axis turns it about its pivot, with everything in it.
    UiTurn turn = node.turn;
    // The turn is the direction of the rotated x axis in the screen plane: (0, 1, 0) gives a
    // quarter turn. The rectangle stays unturned and the turn travels beside it.
    const Vec3 xAxis = child->transform().localRotation() * Vec3(1, 0, 0);
    const float ownTurn = std::atan2(xAxis.y, xAxis.x);
    if (std::abs(ownTurn) > 1e-6f) turn = node.turn.then(ownTurn, pivotPoint);

    UiNode childNode{child, rect, childClip, scale * own, turn, node.overGui};
    nodes_.push_back(childNode);
    // The scroll view itself keeps the outer clip; its window cuts only what is inside it.
    const ScreenRect inner = enabledComponent<ScrollView>(*child) ? childClip.intersect(rect) : childClip;
    visitChildren(*child, childNode, inner);
  }
}

// Null also covers an element that exists but is not shown, since it gets no node.
const UiNode* UiLayout::find(const SceneObject& object) const {
  for (const UiNode& n : nodes_)
    if (n.object == &object) return &n;
  return nullptr;
}

const UiNode* UiLayout::hitTest(Vec2 point) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->rect.contains(it->turn.undo(point)) && it->clip.contains(point) && catchesTouches(*it->object)) return &*it;
  return nullptr;
}

}  // namespace mh
