#pragma once
// The retained UI system: screen size, layout, touches and the text-editing focus.
//
// Each frame, right after the Input system has taken in the frame's events, the Ui replays the
// pointer and touch events among them in order: a press goes to the topmost element that catches
// touches there, and from it to the first control on it or above it; that control keeps the pointer
// until release (drags go to it even outside its rectangle). A press and release over the same
// button is a click. A control that is not interactable swallows the press; an element whose
// graphics do not hit-test lets it through to what is below. Typed text, backspace and return go to
// the input field being edited.
//
// Keyboard and gamepad navigation: arrows (or the buttons "Up", "Down", "Left", "Right", which the
// gamepad's d-pad holds) move the selection to the nearest reachable control that way, Tab and
// Shift+Tab step through them in draw order, Return (or "Submit") clicks a button or starts
// editing a field, Left and Right change a selected slider by a tenth of its range, and Escape (or
// "Cancel") calls the topmost shown CancelAction. The selection is framed on screen from the first
// navigation key until the pointer is used again. A control under an open panel is not reachable.
//
// Scripts and tests click "as the pointer would" with clickAt and click.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/ui/control.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_rect.h"

namespace mh {

class World;
class SceneObject;
class Canvas;
class InputField;
class Input;

class Ui : public WorldSystem {
 public:
  explicit Ui(World& world);

  // ---- Screen ----
  // A window reports 0 x 0 while minimised; such sizes are refused (false) and the last one kept.
  bool setScreenSize(int width, int height);
  Vec2 screenSize() const { return screen_; }

  // ---- Layout and drawing ----
  UiLayout layout() const { return UiLayout::build(world_, screen_); }
  // Every canvas made in this world joins here, so what asks after all of them each frame (the
  // strips they keep at the screen's edges) need not search every object for them.
  void addCanvas(Canvas& canvas);
  const std::vector<Handle<Canvas>>& canvases() const { return canvases_; }
  // The element's rectangle in screen pixels, or nothing when it is not shown.
  std::optional<ScreenRect> rectOf(const SceneObject& element) const;
  // The topmost element at `point` that catches touches.
  SceneObject* hitTest(Vec2 point) const;
  // What to draw: the elements, then the selection's frame when it is shown.
  std::vector<UiDrawItem> drawList() const;

  // ---- Clicks from code ----
  // A press and release at `point`. Returns the object of the control that took it, or null when
  // nothing did (empty screen, an element without a control, a control that is not interactable).
  SceneObject* clickAt(Vec2 point);
  // A click at the centre of the element's rectangle, where whatever is on top gets it. Nothing
  // happens (null) when the element is not shown or its control is not interactable.
  SceneObject* click(SceneObject& element);

  // ---- Text editing ----
  InputField* focused() const;
  // Makes `field` the one being edited, ending the edit of the previous one.
  void focus(InputField* field);
  void unfocus(InputField* field);

  // ---- Keyboard and gamepad navigation ----
  static constexpr const char* kUpButton = "Up";
  static constexpr const char* kDownButton = "Down";
  static constexpr const char* kLeftButton = "Left";
  static constexpr const char* kRightButton = "Right";
  static constexpr const char* kSubmitButton = "Submit";
  static constexpr const char* kCancelButton = "Cancel";
  UiControl* selected() const;
  bool selectionShown() const { return selectionShown_ && selected_; }
  // Selects (and frames) a control, or clears the selection with null.
  void select(UiControl* control);

  void frameStart(World& world) override;

 private:
  struct Press {
    Handle<UiControl> control;
    Vec2 pressPosition{0};
    Vec2 last{0};
    ScreenRect rect;
    Vec2 scale{1};
    bool moved = false;  // went further than a tap from where it pressed
  };

  UiControl* controlFor(const SceneObject& element) const;
  bool stillPressable(const UiControl& control, const UiLayout& layout) const;
  void dropHidden();
  void pointerDown(int64_t pointer, Vec2 position);
  void pointerMove(int64_t pointer, Vec2 position);
  void pointerUp(int64_t pointer, Vec2 position);
  UiPointer event(const Press& press, Vec2 position, Vec2 delta) const;

  struct Selectable {
    Handle<UiControl> control;
    ScreenRect rect;
  };
  std::vector<Selectable> selectables(const UiLayout& layout) const;
  void navigate(const Input& input, bool wasEditing);
  void appendSelectionFrame(std::vector<UiDrawItem>& items, const UiLayout& layout) const;

  World& world_;
  Vec2 screen_{1280, 720};
  std::vector<Handle<Canvas>> canvases_;
  std::map<int64_t, Press> presses_;
  Handle<InputField> focus_;
  Handle<UiControl> selected_;
  bool selectionShown_ = false;
};

// Whether an object is shown: active in the hierarchy and not under a switched-off canvas.
bool uiShown(const SceneObject& object);

}  // namespace mh
