// Keyboard and gamepad navigation of the retained UI (the Ui's selection).
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/cancel_action.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"

namespace mh {
namespace {

constexpr float kFrameWidth = 4;                       // pixels of the selection frame
constexpr float kFrameGap = 3;                         // between the control and its frame
constexpr Color kFrameColour{1.0f, 1.0f, 1.0f, 1.0f};  // stands out on gold buttons and green panels alike

// Other controls, such as scroll views, still take touches but are never picked by keys.
bool selectable(const UiControl& c) {
  return dynamic_cast<const Button*>(&c) || dynamic_cast<const Slider*>(&c) || dynamic_cast<const InputField*>(&c);
}

// The nearest canvas above (or on) the object lets its controls be navigated.
bool navigable(const SceneObject& object) {
  // The first canvas found decides, so an inner canvas with navigation off excludes its controls
  // even when the outer one allows them.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (const Canvas* canvas = o->get<Canvas>()) return canvas->navigation;
  return false;
}

struct Command {
  enum class Kind { None, Move, Next, Previous, Submit, Cancel } kind = Kind::None;
  Vec2 direction{0};  // screen axes, y down
};

// This frame's navigation command: keys first, then the gamepad's menu buttons.
Command readCommand(const Input& input) {
  using K = Command::Kind;
  const bool shift = input.key("left shift") || input.key("right shift");
  // The first press with a meaning wins; later ones in the same frame are not acted on here.
  for (const InputEvent& e : input.frame().events) {
    if (e.kind != InputEvent::Kind::KeyPress) continue;
    if (e.name == "up") return {K::Move, {0, -1}};
    if (e.name == "down") return {K::Move, {0, 1}};
    if (e.name == "left") return {K::Move, {-1, 0}};
    if (e.name == "right") return {K::Move, {1, 0}};
    if (e.name == "tab") return {shift ? K::Previous : K::Next, {}};
    if (e.name == "return" || e.name == "enter") return {K::Submit, {}};
    if (e.name == "escape") return {K::Cancel, {}};
  }
  if (input.buttonDown(Ui::kUpButton)) return {K::Move, {0, -1}};
  if (input.buttonDown(Ui::kDownButton)) return {K::Move, {0, 1}};
  if (input.buttonDown(Ui::kLeftButton)) return {K::Move, {-1, 0}};
  if (input.buttonDown(Ui::kRightButton)) return {K::Move, {1, 0}};
  if (input.buttonDown(Ui::kSubmitButton)) return {K::Submit, {}};
  if (input.buttonDown(Ui::kCancelButton)) return {K::Cancel, {}};
  return {};
}

}  // namespace

// The list keeps layout order, which is the order Tab steps through.
std::vector<Ui::Selectable> Ui::selectables(const UiLayout& l) const {
  std::vector<Selectable> out;
  for (const UiNode& node : l.nodes()) {
    UiControl* control = nullptr;
    // Only the first enabled control on an element is considered; if it is not interactive, later
    // ones are not tried.
    for (UiControl* c : node.object->getAll<UiControl>())
      if (c->isEnabled()) {
        control = c;
        break;
      }
    if (!control || !control->interactive() || !selectable(*control) || !navigable(*node.object)) continue;
    // A control scrolled out of view drops out, and one partly in view is measured by its visible
    // part.
    const ScreenRect visible = node.rect.intersect(node.clip);
    if (visible.size().x <= 0 || visible.size().y <= 0) continue;
    // Under an open panel (something else takes touches at its centre) it is not reachable.
    const UiNode* top = l.hitTest(visible.centre());
    // What counts is the control the hit leads to, not the element hit, so a caption over its own
    // button does not hide it.
    if (!top || controlFor(*top->object) != control) continue;
    out.push_back({control, visible});
  }
  return out;
}

// Null drops the selection and its frame together.
void Ui::select(UiControl* control) {
  selected_ = control;
  selectionShown_ = control != nullptr;
}

UiControl* Ui::selected() const { return selected_.get(); }

// Acts on one command per frame: a field being edited comes first, then cancel, then the
// selection. wasEditing keeps the keys with the field even when focus_ is already empty, so a
// Return that ended the edit does not also submit.
void Ui::navigate(const Input& input, bool wasEditing) {
  const Command command = readCommand(input);
  using K = Command::Kind;
  if (command.kind == K::None) return;

  if (InputField* editing = focus_.get(); editing || wasEditing) {
    // Typing owns the keys; Escape or Tab leave the field (Return was the field's own).
    if (command.kind != K::Cancel && command.kind != K::Next && command.kind != K::Previous) return;
    if (editing) editing->endEdit();
    // Escape is spent on leaving the field; going on would also run a panel's cancel bindings. Tab
    // does go on, to the neighbouring control.
    if (command.kind == K::Cancel) return;
  }

  // Asked for after endEdit(), whose bindings may have shown or hidden elements.
  const UiLayout l = layout();
  if (command.kind == K::Cancel) {
    // Backwards finds the topmost action. Only one runs, and the walk ends right after it because
    // its bindings may change the objects the nodes point to.
    for (auto it = l.nodes().rbegin(); it != l.nodes().rend(); ++it)
      if (CancelAction* back = it->object->get<CancelAction>(); back && back->isEnabled() && navigable(*it->object)) {
        invoke(back->onCancel);
        return;
      }
    return;
  }

  const std::vector<Selectable> all = selectables(l);
  if (all.empty()) return select(nullptr);
  // The list's size stands for "not found", as when the selected control has since been hidden or
  // covered. The key then selects the first control instead of acting.
  size_t current = all.size();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].control.get() == selected_.get()) current = i;
  if (current == all.size()) return select(all.front().control.get());  // first key: show where it is
  // Brings the frame back if it was hidden while the selection stayed.
  selectionShown_ = true;
  UiControl* here = all[current].control.get();

  switch (command.kind) {
    case K::Next: return select(all[(current + 1) % all.size()].control.get());
    // Adding the size first keeps the unsigned index from going below zero: from 0 among 4
    // controls, (0 + 4 - 1) % 4 = 3.
    case K::Previous: return select(all[(current + all.size() - 1) % all.size()].control.get());
    // A slider has nothing to submit, so the command ends there without effect.
    case K::Submit:
      if (auto* button = dynamic_cast<Button*>(here))
        button->click();
      else if (auto* field = dynamic_cast<InputField*>(here))
        field->beginEdit();
      return;
    case K::Move: {
      // Left and right change a selected slider instead of leaving it; up and down still move the
      // selection.
      if (auto* slider = dynamic_cast<Slider*>(here); slider && command.direction.y == 0) {
        // A range of 0 to 5 moves by 0.5 a press, or by 1 with whole numbers.
        const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue() - slider->minValue()) / 10;
        slider->setValue(slider->value() + command.direction.x * step);
        return;
      }
      // The nearest control that way, straying from the line counting double.
      const Vec2 from = all[current].rect.centre();
      float best = std::numeric_limits<float>::max();
      for (const Selectable& s : all) {
        const Vec2 d = s.rect.centre() - from;
        const float along = d.x * command.direction.x + d.y * command.direction.y;
        // Drops the current control, whose distance is 0, and those level with it or behind it.
        if (along < 1) continue;
        const float across = std::abs(d.x * command.direction.y - d.y * command.direction.x);
        // Moving right, a control 100 along and 30 across scores 160 and loses to one 150 straight
        // ahead. On a tie the earlier in the list stays, and with nothing that way the selection
        // does not change.
        if (along + 2 * across < best) best = along + 2 * across, selected_ = s.control;
      }
      return;
    }
    default: return;
  }
}

// Appends the frame as four plain rectangles after the items already in the list. Nothing is added
// when the selected control is not in the layout or cannot react.
void Ui::appendSelectionFrame(std::vector<UiDrawItem>& items, const UiLayout& l) const {
  UiControl* control = selected_.get();
  if (!selectionShown_ || !control) return;
  const UiNode* node = l.find(control->object());
  if (!node || !control->interactive()) return;
  const ScreenRect r = node->rect.intersect(node->clip);
  // Gap 3 plus width 4 puts the outer edge 7 pixels out: a control from 100 to 200 gets a frame
  // from 93 to 207.
  const Vec2 lo = r.min - Vec2(kFrameGap + kFrameWidth), hi = r.max + Vec2(kFrameGap + kFrameWidth);
  const ScreenRect screen{{0, 0}, screen_};
  auto bar = [&](Vec2 a, Vec2 b) {
    UiDrawItem item;
    item.source = &control->object();
    item.rect = {a, b};
    // The frame lies outside the control, so the control's own clip could cut it off.
    item.clip = screen;
    item.color = kFrameColour;
    items.push_back(std::move(item));
  };
  // The bars overlap at the corners, which does not show because the colour is opaque.
  bar(lo, {hi.x, lo.y + kFrameWidth});
  bar({lo.x, hi.y - kFrameWidth}, hi);
  bar(lo, {lo.x + kFrameWidth, hi.y});
  bar({hi.x - kFrameWidth, lo.y}, hi);
}

}  // namespace mh
