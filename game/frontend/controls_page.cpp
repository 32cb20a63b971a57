/*
 * Turns a pressed control into new bindings. Capture checks the slot's name and starts waiting;
 * from the next frame on, onFrame hands the first acceptable control to assign, which lets
 * withControl compute a changed copy of the bindings and passes it to apply, where it is set,
 * stored and shown. ResetDefaults ends in the same apply. A non-empty captureAction_ is what marks
 * a running capture, and endCapture clears it.
 */
#include "game/frontend/controls_page.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/stored_settings.h"

namespace mh::game {

namespace {

// The prefix alone decides the device: whatever lacks it counts as keyboard or mouse.
bool isPad(const std::string& control) { return control.rfind("pad ", 0) == 0; }

// The slot's device and index from its name: "Key1" .. "Pad2".
bool parseSlot(const std::string& name, bool& pad, int& index) {
  if (name.size() != 4 || (name.rfind("Key", 0) != 0 && name.rfind("Pad", 0) != 0)) return false;
  pad = name[0] == 'P';
  // "Key1" gives index 0 and "Pad2" gives 1; "Key0" gives -1 and "Key3" gives 2, and both are
  // refused below.
  index = name[3] - '1';
  return index >= 0 && index < ControlsPage::kSlots;
}

std::string slotName(bool pad, int index) { return (pad ? "Pad" : "Key") + std::to_string(index + 1); }

}  // namespace

// An action keeps the controls of both devices in one list, so a slot is a position among those of
// its own device. With "space", "pad a", "return" the key slots are "space" and "return", and pad
// slot 0 is "pad a".
std::string slotControl(const InputBindings& bindings, const std::string& action, bool pad, int slot) {
  int seen = 0;
  for (const std::string& c : bindings.controls(action))
    if (isPad(c) == pad && seen++ == slot) return c;
  return {};
}

// Works on a copy; the caller's bindings stay as they are. If Jump has "space" and Fire has "f",
// giving Jump's slot "f" first puts "space" in Fire's list, then "f" in Jump's.
InputBindings withControl(const InputBindings& bindings, const std::vector<std::string>& page,
                          const std::string& action, bool pad, int slot, const std::string& control,
                          std::vector<std::pair<std::string, std::string>>* moved) {
  InputBindings out = bindings;
  const std::string old = slotControl(bindings, action, pad, slot);
  if (old == control) return out;

  // Another action of the page that has the control gives it up and takes the old one instead,
  // unless it has that already: a swap, so neither is left with less than before.
  for (const std::string& other : page) {
    if (other == action) continue;
    std::vector<std::string> list = out.controls(other);
    auto it = std::find(list.begin(), list.end(), control);
    if (it == list.end()) continue;
    std::string given;
    // An empty old control has nothing to trade, and one the other action already has would appear
    // there twice; in both cases the control is just taken out.
    if (!old.empty() && std::find(list.begin(), list.end(), old) == list.end()) {
      *it = old;
      given = old;
    } else {
      list.erase(it);
    }
    out.set(other, list);
    if (moved) moved->emplace_back(other, given);
  }

  std::vector<std::string> list = out.controls(action);
  // The loop above skips this action, so its list is unchanged and a non-empty old control is
  // still found in it.
  auto atOld = std::find(list.begin(), list.end(), old);
  auto atNew = std::find(list.begin(), list.end(), control);
  if (!old.empty() && atNew != list.end()) {
    std::iter_swap(atOld, atNew);  // the action had it in its other slot: the two trade places
  } else if (!old.empty()) {
    *atOld = control;
  } else if (atNew == list.end()) {
    // The slot was empty, so the control goes to the end of the list and shows in the device's
    // first free slot. If the action already had it in another slot, nothing changes.
    list.push_back(control);
  }
  out.set(action, list);
  return out;
}

std::string slotLabel(const std::string& control) {
  if (control.empty()) return "-";
  if (!isPad(control)) return controlLabel(control);
  static const std::pair<const char*, const char*> shortNames[] = {
      {"pad left shoulder", "LB"}, {"pad right shoulder", "RB"}, {"pad left trigger", "LT"},
      {"pad right trigger", "RT"}, {"pad left stick", "LS"},     {"pad right stick", "RS"},
  };
  for (const auto& [name, label] : shortNames)
    if (control == name) return label;
  // Drops the four characters of "pad " before asking for the label.
  return controlLabel(control.substr(4));
}

void ControlsPage::onFirstFrame() {
  // A mismatch is only logged; labelOf shows the action's own name where a label is missing.
  if (labels.size() != actions.size())
    Log::line("ControlsPage on " + object().path() + ": " + std::to_string(actions.size()) + " actions but " +
              std::to_string(labels.size()) + " labels");
  if (SceneObject* overlay = captureOverlay.get()) overlay->setActive(false);
  showSlots();
}

void ControlsPage::Open() {
  // Reopening starts afresh: no capture left waiting, labels read from the current bindings, and
  // no old message.
  endCapture();
  showSlots();
  say("");
  if (SceneObject* page = panel.get()) page->setActive(true);
}

void ControlsPage::Close() {
  endCapture();
  if (SceneObject* page = panel.get()) page->setActive(false);
}

std::string ControlsPage::labelOf(const std::string& action) const {
  auto it = std::find(actions.begin(), actions.end(), action);
  const size_t i = size_t(it - actions.begin());
  return i < labels.size() ? labels[i] : action;
}

void ControlsPage::Capture(const std::string& slot) {
  if (capturing()) return;  // Return or the pad's A pressing the framed slot again is the capture's key
  // Splits at the last space, so an action's name may itself contain spaces: "Fire1 Key1" gives
  // "Fire1" and "Key1".
  const size_t space = slot.rfind(' ');
  bool pad = false;
  int index = 0;
  if (space == std::string::npos || !parseSlot(slot.substr(space + 1), pad, index)) {
    Log::line("ControlsPage: \"" + slot + "\" is not an action and a slot (\"Fire1 Key1\")");
    return;
  }
  const std::string action = slot.substr(0, space);
  if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
    Log::line("ControlsPage: \"" + action + "\" is not an action of the page");
    return;
  }
  if (pad && isAxisAction(action)) return;  // walking on a pad is the left stick's
  captureAction_ = action;
  capturePad_ = pad;
  captureSlot_ = index;
  // The press that chose the slot may still be reported in this frame; onFrame and CancelCapture
  // compare against this number so that it is not taken as the answer.
  captureFrame_ = world().time().frame;
  if (SceneObject* overlay = captureOverlay.get()) overlay->setActive(true);
  if (Text* prompt = capturePrompt.get())
    prompt->text = std::string(pad ? "Press a gamepad button" : "Press a key or mouse button") + " for " +
                   labelOf(action) + "\nEscape cancels";
}

void ControlsPage::CancelCapture() {
  if (!capturing()) return;
  // The pad's B is also the menus' "Cancel": a gamepad slot takes it rather than giving up.
  const auto& down = world().system<Input>().controlsDown();
  // The frame check keeps a "pad b" press from the capture's first frame from being assigned.
  if (capturePad_ && world().time().frame != captureFrame_ &&
      std::find(down.begin(), down.end(), "pad b") != down.end()) {
    assign("pad b");
    return;
  }
  endCapture();
  say("Nothing changed.");
}

void ControlsPage::ResetDefaults() {
  endCapture();
  const Input& input = world().system<Input>();
  apply(input.defaultBindings(), "Every action has its default controls again.");
}

// Escape cancels; the d-pad walks and moves through the menus, so it is no slot's to take.
bool ControlsPage::takes(const std::string& control) const {
  // "escape" is refused here, so onFrame passes over it and the capture goes on until
  // CancelCapture ends it.
  if (control == "escape" || control.rfind("pad dpad", 0) == 0 || !isControlName(control)) return false;
  return isPad(control) == capturePad_;
}

void ControlsPage::onFrame() {
  if (!capturing() || world().time().frame == captureFrame_) return;
  for (const std::string& control : world().system<Input>().controlsDown()) {
    if (!takes(control)) continue;
    assign(control);
    // One control per capture: assign has ended it, so any others pressed in this frame are
    // ignored.
    return;
  }
}

void ControlsPage::assign(const std::string& control) {
  // Copied first, because endCapture clears captureAction_.
  const std::string action = captureAction_;
  const bool pad = capturePad_;
  const int slot = captureSlot_;
  endCapture();
  const Input& input = world().system<Input>();
  std::vector<std::pair<std::string, std::string>> moved;
  // The action names on this page limit the search for conflicts; a control used by an action
  // outside the list is not taken from it.
  InputBindings next = withControl(input.bindings(), actions, action, pad, slot, control, &moved);
  std::string said = labelOf(action) + ": " + slotLabel(control) + ".";
  for (const auto& [other, given] : moved) {
    said = slotLabel(control) + " moved from " + labelOf(other) + " to " + labelOf(action) + "; " + labelOf(other) +
           (given.empty() ? " is left without it." : " takes " + slotLabel(given) + ".");
  }
  apply(std::move(next), said);
}

void ControlsPage::apply(InputBindings bindings, const std::string& said) {
  Input& input = world().system<Input>();
  // Set before storing and showing: storeBindings is given the input, and showSlots reads the
  // bindings back from it.
  input.setBindings(std::move(bindings));
  storeBindings(world().system<Prefs>(), input);
  showSlots();
  say(said);
}

// Harmless when nothing is being captured, so Open, Close and ResetDefaults call it without
// asking.
void ControlsPage::endCapture() {
  captureAction_.clear();
  if (SceneObject* overlay = captureOverlay.get()) overlay->setActive(false);
}

void ControlsPage::showSlots() {
  const SceneObject* parent = rows.get();
  if (!parent) return;
  const InputBindings& bindings = world().system<Input>().bindings();
  for (const std::string& action : actions) {
    for (bool pad : {false, true})
      for (int i = 0; i < kSlots && !(pad && isAxisAction(action)); ++i) {
        // The path is built from names, such as the rows' path followed by "/Fire1/Key1/Label"; a
        // label that is not found is skipped.
        SceneObject* labelObject = world().findPath(parent->path() + "/" + action + "/" + slotName(pad, i) + "/Label");
        if (Text* label = labelObject ? labelObject->get<Text>() : nullptr)
          label->text = slotLabel(slotControl(bindings, action, pad, i));
      }
  }
}

void ControlsPage::say(const std::string& text) {
  if (Text* line = message.get()) line->text = text;
}

}  // namespace mh::game
