#pragma once
// What drives the input layer's buttons and axes: for each action, the controls bound to it.
//
// An action is a button's name ("Jump") or one direction of an axis, the axis name followed by
// "+" or "-" ("Horizontal+"); button names therefore never end in "+" or "-".
// A control is a name in Input's key space: keyboard keys as Input names them ("j", "left ctrl",
// "f5", ","), mouse buttons ("mouse left", "mouse middle", "mouse right", "mouse 4", "mouse 5")
// and gamepad buttons ("pad a", "pad b", "pad x", "pad y", "pad back", "pad start",
// "pad left shoulder", "pad right shoulder", "pad left stick", "pad right stick",
// "pad left trigger", "pad right trigger", "pad dpad up" / "down" / "left" / "right").
// Control names are kept in lower case; one action lists a control at most once.
//
// Text form, for a store: only the actions that differ from a base set, each as
// "Action=control,control" and joined by ";" ("Fire1=b,pad x;Jump=space"); an action bound to
// nothing is "Action=". The characters "%", ",", ";" and "=" inside a name are written as "%25",
// "%2C", "%3B" and "%3D".
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class InputBindings {
 public:
  // Adds the control at the end of the action's list, unless it is there already.
  void add(std::string_view action, std::string_view control);
  // Replaces the action's whole list (duplicates dropped, order kept).
  void set(std::string_view action, const std::vector<std::string>& controls);
  // The action's controls in order; empty for an action bound to nothing or never named.
  const std::vector<std::string>& controls(std::string_view action) const;
  bool has(std::string_view action) const { return actions_.count(std::string(action)) != 0; }
  // Every action that lists the control, in name order.
  std::vector<std::string> actionsUsing(std::string_view control) const;
  const std::map<std::string, std::vector<std::string>, std::less<>>& all() const { return actions_; }
  void clear() { actions_.clear(); }
  bool operator==(const InputBindings&) const = default;

  // The actions whose lists differ from `base`'s, in text form; empty when none does.
  std::string textAgainst(const InputBindings& base) const;
  // `base` with the text's actions over it. An action `base` does not name, a control name no
  // device gives and an entry without "=" are each logged (with `what` naming the text's owner)
  // and skipped, so a damaged text loses only its damaged parts and never the defaults.
  static InputBindings fromText(std::string_view text, const InputBindings& base, std::string_view what);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> actions_;
};

// The action for one direction of an axis: "Horizontal+" for positive, "Horizontal-" for negative.
std::string axisAction(std::string_view axis, bool positive);
// True for an action naming an axis direction; `axis` and `positive` then say which.
bool isAxisAction(std::string_view action, std::string* axis = nullptr, bool* positive = nullptr);

// True for a name some device gives (see above); case-insensitive.
bool isControlName(std::string_view name);
// A control's name for a player to read: "J", "Left Ctrl", "F5", "Mouse Middle", "Pad X",
// "Pad Right Trigger".
std::string controlLabel(std::string_view control);

}  // namespace mh
