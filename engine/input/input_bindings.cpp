/*
 * Stores the controls bound to each action and converts them to and from a compact text that
 * records differences from a base set. Controls are lowered as they enter through add(), which
 * set() also uses, so list searches can compare exactly. textAgainst() escapes names before
 * joining them, and fromText() splits before unescaping, so a separator inside a name cannot be
 * taken for a real one. The free functions at the end define the axis action suffixes and the
 * accepted control names.
 */
#include "engine/input/input_bindings.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace mh {

namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// "%" counts as a separator because it starts an escape; left bare, a name containing "%2C" would
// read back as a comma.
bool isSeparator(char c) { return c == '%' || c == ',' || c == ';' || c == '='; }

std::string escaped(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char c : s) {
    if (isSeparator(c)) {
      // The high four bits give the first digit and the low four the second: "," is 0x2C, so it
      // becomes "%2C".
      out += '%';
      out += hex[(unsigned char)c >> 4];
      out += hex[(unsigned char)c & 15];
    } else {
      out += c;
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The name with its %XX escapes undone; false for a "%" not followed by two hex digits.
bool unescaped(std::string_view s, std::string& out) {
  // On failure, out may hold the part decoded so far, so callers should use it just when the
  // result is true.
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // An escape cut off by the end of the text gives -1 here and fails like a bad digit. For "%3B"
    // the result is 3 * 16 + 11 = 59, which is ";".
    const int hi = i + 1 < s.size() ? hexDigit(s[i + 1]) : -1;
    const int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
    // Skips the two digits; the loop's own step skips the "%".
    i += 2;
  }
  return true;
}

// Keeps empty pieces: "a,,b" gives three parts and an empty text gives one empty part. The parts
// are views into s, so its characters must outlive them.
std::vector<std::string_view> split(std::string_view s, char by) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one past the last character so that the final piece, which no separator ends, is added
  // too.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == by) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

void InputBindings::add(std::string_view action, std::string_view control) {
  auto& list = actions_[std::string(action)];
  std::string name = lowered(control);
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

void InputBindings::set(std::string_view action, const std::vector<std::string>& controls) {
  // Creates the action even when controls is empty, so has() is true for an action deliberately
  // bound to nothing. The argument must not be this action's own stored list, which is emptied
  // before it is read.
  auto& list = actions_[std::string(action)];
  list.clear();
  for (const std::string& c : controls) add(action, c);
}

const std::vector<std::string>& InputBindings::controls(std::string_view action) const {
  // A shared empty list lets the function return a reference for unknown actions without adding
  // them to the map.
  static const std::vector<std::string> none;
  auto it = actions_.find(action);
  return it == actions_.end() ? none : it->second;
}

std::vector<std::string> InputBindings::actionsUsing(std::string_view control) const {
  const std::string name = lowered(control);
  std::vector<std::string> out;
  for (const auto& [action, list] : actions_)
    if (std::find(list.begin(), list.end(), name) != list.end()) out.push_back(action);
  return out;
}

std::string InputBindings::textAgainst(const InputBindings& base) const {
  std::string text;
  for (const auto& [action, list] : actions_) {
    // Order counts: the same controls in another order are a difference and get written.
    if (list == base.controls(action)) continue;
    if (!text.empty()) text += ';';
    text += escaped(action) + '=';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) text += ',';
      text += escaped(list[i]);
    }
  }
  return text;
}

InputBindings InputBindings::fromText(std::string_view text, const InputBindings& base, std::string_view what) {
  InputBindings out = base;
  const std::string prefix = std::string(what) + ": ";
  // Without this, split() would yield one empty entry, which would be logged as damaged.
  if (text.empty()) return out;
  for (std::string_view entry : split(text, ';')) {
    const size_t eq = entry.find('=');
    std::string action;
    if (eq == std::string_view::npos || !unescaped(entry.substr(0, eq), action)) {
      Log::line(prefix + "ignored the damaged entry \"" + std::string(entry) + "\"");
      continue;
    }
    // Checked against base and not out, so the base set alone decides which actions are known.
    if (!base.has(action)) {
      Log::line(prefix + "ignored the unknown action \"" + action + "\"");
      continue;
    }
    std::vector<std::string> controls;
    const std::string_view list = entry.substr(eq + 1);
    // Nothing after "=" means unbound on purpose, so "Jump=" skips the parsing and sets an empty
    // list, whereas a list whose controls are all rejected leaves the base's binding in place.
    if (!list.empty()) {
      for (std::string_view part : split(list, ',')) {
        std::string control;
        if (!unescaped(part, control) || !isControlName(control)) {
          Log::line(prefix + "ignored the unknown control \"" + std::string(part) + "\" of \"" + action + "\"");
          continue;
        }
        controls.push_back(control);
      }
      // Nothing usable left: the action keeps its default rather than ending up unbound by damage.
      if (controls.empty()) continue;
    }
    // Replaces the base's list instead of adding to it; if an action appears twice, the later
    // usable entry wins.
    out.set(action, controls);
  }
  return out;
}

std::string axisAction(std::string_view axis, bool positive) { return std::string(axis) + (positive ? "+" : "-"); }

bool isAxisAction(std::string_view action, std::string* axis, bool* positive) {
  // The size check keeps a lone "+" or "-" from counting as an axis with an empty name. On false,
  // the outputs are left untouched.
  if (action.size() < 2 || (action.back() != '+' && action.back() != '-')) return false;
  if (axis) *axis = std::string(action.substr(0, action.size() - 1));
  if (positive) *positive = action.back() == '+';
  return true;
}

bool isControlName(std::string_view raw) {
  const std::string name = lowered(raw);
  static const std::set<std::string, std::less<>> named = {
      "space", "return", "enter", "escape", "tab", "backspace", "delete", "insert", "home", "end", "page up",
      "page down", "up", "down", "left", "right", "left shift", "right shift", "left ctrl", "right ctrl", "left alt",
      "right alt",
      // mouse buttons
      "mouse left", "mouse middle", "mouse right", "mouse 4", "mouse 5",
      // gamepad buttons
      "pad a", "pad b", "pad x", "pad y", "pad back", "pad start", "pad left shoulder", "pad right shoulder",
      "pad left stick", "pad right stick", "pad left trigger", "pad right trigger", "pad dpad up", "pad dpad down",
      "pad dpad left", "pad dpad right"};
  if (named.count(name)) return true;
  // Accepts printable ASCII other than the space, which goes by the name "space".
  if (name.size() == 1) return name[0] > ' ' && name[0] < 127;
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    const std::string digits = name.substr(1);
    // The digit check comes before std::stoi, which throws when it finds no number. The
    // leading-zero test gives each function key one spelling: "f5" passes, "f05" does not, and
    // "f13" fails the range below.
    if (digits[0] == '0' || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    const int n = std::stoi(digits);
    return n >= 1 && n <= 12;
  }
  return false;
}

std::string controlLabel(std::string_view control) {
  std::string out = lowered(control);
  // Starts true and becomes true again after each space, so "pad right trigger" gives "Pad Right
  // Trigger". Digits and punctuation stay as they are.
  bool start = true;
  for (char& c : out) {
    if (start && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    start = c == ' ';
  }
  return out;
}

}  // namespace mh
