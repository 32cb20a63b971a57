#pragma once
// ControlsPage: the page of the settings where the player rebinds the game's actions. One row per
// action under `rows` (a child named after the action), each with the slot buttons "Key1", "Key2"
// (keyboard and mouse) and "Pad1", "Pad2" (gamepad), whose "Label" child names the control.
//
// Pressing a slot (`Capture` with "<action> <slot>") shows `captureOverlay` and waits: the next
// key or mouse button (key slots) or gamepad button (pad slots) takes the slot; Escape (through
// the overlay's CancelAction) cancels, and so does the pad's B unless a pad slot is waiting for it. A control that
// another action of the page uses moves to the new one, and that action takes the slot's old control in exchange (or is
// left without it); the message line names it. `ResetDefaults` gives every action its default controls. Every change is
// stored (keys::kInputBindings) and used by the input at once.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/input/input_bindings.h"
#include "engine/ui/text.h"

namespace mh::game {

class ControlsPage : public Component {
 public:
  static constexpr int kSlots = 2;  // per device: "Key1", "Key2", "Pad1", "Pad2"

  std::vector<std::string> actions;  // in row order: button names, "Horizontal+" for axis directions
  std::vector<std::string> labels;   // the actions' names for the player, in the same order
  Handle<SceneObject> panel;         // the page, shown by Open and hidden by Close
  Handle<SceneObject> rows;
  Handle<SceneObject> captureOverlay;
  Handle<Text> capturePrompt;
  Handle<Text> message;

  void Open();
  void Close();
  void Capture(const std::string& slot);
  void CancelCapture();
  void ResetDefaults();

  bool capturing() const { return !captureAction_.empty(); }

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("actions", &ControlsPage::actions).field("labels", &ControlsPage::labels);
    d.field("panel", &ControlsPage::panel)
        .field("rows", &ControlsPage::rows)
        .field("captureOverlay", &ControlsPage::captureOverlay);
    d.field("capturePrompt", &ControlsPage::capturePrompt).field("message", &ControlsPage::message);
    d.op("Open", &ControlsPage::Open).op("Close", &ControlsPage::Close);
    d.op("Capture", &ControlsPage::Capture).op("CancelCapture", &ControlsPage::CancelCapture);
    d.op("ResetDefaults", &ControlsPage::ResetDefaults);
  }

 private:
  std::string labelOf(const std::string& action) const;
  bool takes(const std::string& control) const;
  void assign(const std::string& control);
  void apply(InputBindings bindings, const std::string& said);
  void endCapture();
  void showSlots();
  void say(const std::string& text);

  std::string captureAction_;
  bool capturePad_ = false;
  int captureSlot_ = 0;
  int64_t captureFrame_ = -1;
};

// One slot's control: the `slot`-th control of the action on that device (pad or not), or empty.
std::string slotControl(const InputBindings& bindings, const std::string& action, bool pad, int slot);
// The bindings with `control` in that slot of `action`, the conflicts among `page` resolved as
// ControlsPage says. `moved` gets each action of the page that lost the control, with what it
// took in exchange (empty when nothing).
InputBindings withControl(const InputBindings& bindings, const std::vector<std::string>& page,
                          const std::string& action, bool pad, int slot, const std::string& control,
                          std::vector<std::pair<std::string, std::string>>* moved = nullptr);
// A control as the page shows it: "Left Ctrl", "Mouse Middle"; the pad's buttons by their short
// names ("A", "RB", "RT").
std::string slotLabel(const std::string& control);

}  // namespace mh::game
