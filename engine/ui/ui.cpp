/*
 * Routes pointer, touch and key events to UI controls and answers questions about the layout. Each
 * frame, frameStart first drops presses whose control can no longer take them, then handles the
 * frame's events in order. presses_ ties each pointer id to the control it went down on, until
 * release, cancellation or hand-over to a scroll view, so a drag keeps reaching its control after
 * leaving it. focus_ is the field that receives text and editing keys. Clicks from code use the
 * same path under their own pointer id.
 */
#include "engine/ui/ui.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace mh {
namespace {

// Pointer ids: touches by their own id, the mouse and the scripts' pointer outside that range.
constexpr int64_t kMouse = int64_t(1) << 40;
constexpr int64_t kScript = kMouse + 1;
int64_t touchPointer(int32_t id) { return id; }

// Movement, in pixels, after which a press is a drag rather than a tap.
constexpr float kDragDistance = 8;

}  // namespace

bool uiShown(const SceneObject& object) {
  if (!object.activeInHierarchy()) return false;
  // The walk starts at the object itself, so a disabled canvas at any level hides everything
  // beneath it.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (const Canvas* c = o->get<Canvas>(); c && !c->isEnabled()) return false;
  return true;
}

Ui::Ui(World& world) : world_(world) {
  // Made first, so its frameStart has taken in the frame's events before ours reads them.
  world.system<Input>();
}

bool Ui::setScreenSize(int width, int height) {
  // A size without area is refused and the previous one stays in use.
  if (width <= 0 || height <= 0) return false;
  screen_ = {float(width), float(height)};
  return true;
}

InputField* Ui::focused() const { return focus_.get(); }

std::optional<ScreenRect> Ui::rectOf(const SceneObject& element) const {
  const UiLayout l = layout();
  if (const UiNode* node = l.find(element)) return node->rect;
  return std::nullopt;
}

SceneObject* Ui::hitTest(Vec2 point) const {
  const UiLayout l = layout();
  const UiNode* node = l.hitTest(point);
  return node ? node->object : nullptr;
}

// Finds the nearest enabled control at or above the element, so a touch on a button's label
// reaches the button. A disabled control is passed over, but one that is merely not interactive is
// still returned, and pointerDown then drops the press instead of offering it to a control further
// up.
UiControl* Ui::controlFor(const SceneObject& element) const {
  for (const SceneObject* o = &element; o; o = o->parent()) {
    for (UiControl* c : o->getAll<UiControl>())
      if (c->isEnabled()) return c;
    if (o->get<Canvas>()) break;  // nothing above a canvas is UI
  }
  return nullptr;
}

bool Ui::stillPressable(const UiControl& control, const UiLayout& l) const {
  return control.interactive() && l.find(control.object()) != nullptr;
}

UiPointer Ui::event(const Press& press, Vec2 position, Vec2 delta) const {
  // The last value, over, starts false; pointerDown and pointerUp set it themselves, and drags
  // leave it false.
  return UiPointer{position, press.pressPosition, delta, press.rect, press.scale, false};
}

// ---- Pointers ---------------------------------------------------------------------------------

void Ui::pointerDown(int64_t pointer, Vec2 position) {
  if (auto old = presses_.find(pointer); old != presses_.end()) {
    // Its release never came (a lost window focus): let go of what it held first.
    UiControl* held = old->second.control.get();
    // Erased before the callback, so code run by pointerCancelled already finds this pointer free.
    presses_.erase(old);
    if (held) held->pointerCancelled();
  }

  const UiLayout l = layout();
  const UiNode* hit = l.hitTest(position);
  UiControl* control = hit ? controlFor(*hit->object) : nullptr;

  // A press anywhere but on the field being edited ends its edit.
  if (InputField* editing = focus_.get(); editing && editing != control) editing->endEdit();

  if (!control || !control->interactive()) return;
  // The control's own node, not the child that was hit: a slider grabbed by its handle still
  // measures against its full width.
  const UiNode* node = l.find(control->object());
  if (!node) return;
  // The rectangle and scale are those at press time and stay fixed through the drag, unless a
  // scroll view takes over.
  Press press{control, position, position, node->rect, node->scale, false};
  presses_[pointer] = press;
  UiPointer e = event(press, position, {0, 0});
  e.over = true;
  control->pointerPressed(e);
}

void Ui::pointerMove(int64_t pointer, Vec2 position) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  Press& press = it->second;
  UiControl* control = press.control.get();
  if (!control) {
    presses_.erase(it);
    return;
  }
  Vec2 delta = position - press.last;
  press.last = position;

  // Measured in a straight line from the press point, not along the path, so jitter around one
  // spot stays a tap. Moving (6, 6) is about 8.5 pixels and counts; (8, 0) does not. Once set,
  // moved stays set, so the hand-over below is tried once per press.
  if (!press.moved && glm::length(position - press.pressPosition) > kDragDistance) {
    press.moved = true;
    // Dragging a button inside a scroll view scrolls the view instead; the button lets go.
    if (control->yieldsToScroll() && control->object().parent()) {
      if (ScrollView* view = control->object().parent()->getInParents<ScrollView>(); view && view->isEnabled()) {
        const UiLayout l = layout();
        if (const UiNode* node = l.find(view->object())) {
          control->pointerCancelled();
          press.control = view;
          press.rect = node->rect;
          press.scale = node->scale;
          control = view;
          // For a press at y 100 that moves to 95 and then 88, the view gets -12 rather than -7,
          // since the first 5 pixels went to the button.
          delta = position - press.pressPosition;  // the content catches up with the finger
        }
      }
    }
  }
  control->pointerDragged(event(press, position, delta));
}

void Ui::pointerUp(int64_t pointer, Vec2 position) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  // A release at a new position is first treated as a move, so the control gets the last stretch
  // of the drag and a scroll view can still take over.
  if (position != it->second.last) pointerMove(pointer, position);
  // The move may have dropped the entry or run callbacks that changed presses_, so the old
  // iterator cannot be reused.
  it = presses_.find(pointer);
  if (it == presses_.end()) return;
  // Copied because erasing destroys the entry, and the event below still needs its fields.
  const Press press = it->second;
  presses_.erase(it);
  UiControl* control = press.control.get();
  if (!control) return;

  const UiLayout l = layout();
  const UiNode* hit = l.hitTest(position);
  UiPointer e = event(press, position, {0, 0});
  // Compares controls, not elements, so lifting over a child of the pressed control still counts
  // as over it.
  e.over = hit && controlFor(*hit->object) == control;
  control->pointerReleased(e);
}

void Ui::addCanvas(Canvas& canvas) {
  // Handles to destroyed canvases are cleared out on each add, so canvases that come and go do not
  // pile up.
  std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });
  canvases_.emplace_back(&canvas);
}

void Ui::dropHidden() {
  // With nothing pressed or focused, the frame is spared a layout.
  if (presses_.empty() && !focus_) return;
  const UiLayout l = layout();
  for (auto it = presses_.begin(); it != presses_.end();) {
    UiControl* control = it->second.control.get();
    if (control && stillPressable(*control, l)) {
      ++it;
      continue;
    }
    it = presses_.erase(it);
    // A control that is hidden or no longer interactive is cancelled, not released; one that was
    // destroyed just loses its entry.
    if (control) control->pointerCancelled();
  }
  if (InputField* editing = focus_.get(); editing && !stillPressable(*editing, l)) editing->endEdit();
}

void Ui::frameStart(World& world) {
  dropHidden();
  const Input& input = world.system<Input>();
  using K = InputEvent::Kind;

  // A touch screen also drives the pointer from the first finger, as a mouse would. While fingers
  // are involved the pointer is that echo, and the finger alone counts, or every tap would press
  // twice.
  bool touching = !input.touches().empty();
  // The events are checked too, so a frame that holds a finger's release counts as touching even
  // if no touch remains down.
  for (const InputEvent& e : input.frame().events)
    if (e.kind == K::TouchPress || e.kind == K::TouchMove || e.kind == K::TouchRelease) touching = true;
  // Mouse events are skipped while touching, its release included, so a mouse press already under
  // way has to be let go here.
  if (touching && presses_.count(kMouse)) {
    UiControl* held = presses_[kMouse].control.get();
    presses_.erase(kMouse);
    if (held) held->pointerCancelled();
  }

  // Read before the loop because a press or the return key can end the edit, and navigate needs
  // the state from before the events.
  const bool wasEditing = focus_.get() != nullptr;
  for (const InputEvent& e : input.frame().events) {
    if (e.kind == K::PointerPress || e.kind == K::TouchPress) selectionShown_ = false;
    switch (e.kind) {
      case K::PointerPress:
        if (!touching) pointerDown(kMouse, e.position);
        break;
      case K::PointerMove:
        if (!touching) pointerMove(kMouse, e.position);
        break;
      case K::PointerRelease:
        if (!touching) pointerUp(kMouse, e.position);
        break;
      case K::TouchPress: pointerDown(touchPointer(e.touch), e.position); break;
      case K::TouchMove: pointerMove(touchPointer(e.touch), e.position); break;
      case K::TouchRelease: pointerUp(touchPointer(e.touch), e.position); break;
      case K::Text:
        // Focus is looked up per event, so text that follows a tap in the same frame goes to
        // whatever field has focus after that tap.
        if (InputField* f = focus_.get()) f->insert(e.name);
        break;
      case K::KeyPress:
        if (InputField* f = focus_.get()) {
          if (e.name == "backspace")
            f->backspace();
          else if (e.name == "return" || e.name == "enter")
            f->endEdit();
        }
        break;
      default: break;
    }
  }
  navigate(input, wasEditing);
}

std::vector<UiDrawItem> Ui::drawList() const {
  const UiLayout l = layout();
  std::vector<UiDrawItem> items = buildDrawList(l);
  appendSelectionFrame(items, l);
  return items;
}

// ---- From code --------------------------------------------------------------------------------

SceneObject* Ui::clickAt(Vec2 point) {
  pointerDown(kScript, point);
  // No entry means no interactive control took the press, or a callback has already dropped it.
  auto it = presses_.find(kScript);
  if (it == presses_.end()) return nullptr;
  UiControl* control = it->second.control.get();
  // Read before pointerUp, which erases the entry.
  SceneObject* taker = control ? &control->object() : nullptr;
  pointerUp(kScript, point);
  return taker;
}

SceneObject* Ui::click(SceneObject& element) {
  if (!uiShown(element)) return nullptr;
  UiControl* control = controlFor(element);
  if (control && !control->interactive()) return nullptr;
  const UiLayout l = layout();
  const UiNode* node = l.find(element);
  if (!node) return nullptr;
  // The click lands on whatever is on top at the element's centre, so something covering the
  // element takes it. The returned object is the one that took the press, which can also be a
  // parent of the element.
  return clickAt(node->toScreen(node->rect.centre()));
}

// ---- Focus ------------------------------------------------------------------------------------

void Ui::focus(InputField* field) {
  InputField* previous = focus_.get();
  if (previous == field) return;
  // The new field is set before the old one ends its edit, so an unfocus for the old field during
  // endEdit no longer matches and leaves the new focus in place. Passing null just ends the
  // current edit.
  focus_ = field;
  if (previous) previous->endEdit();
}

void Ui::unfocus(InputField* field) {
  if (focus_.get() == field) focus_.reset();
}

}  // namespace mh
