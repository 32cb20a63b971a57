/*
 * Turns queued input events into one steady state per frame. The feeding methods wrap their
 * arguments in an InputEvent and go through feed(), which queues it. frameStart() then clears the
 * previous frame's edges, applies the queue in order, derives axes from held keys and computes the
 * final axis values, which the reading methods look up. Buttons and keys share the Switch model:
 * named sources hold a switch, and it lets go with the last of them. Event handling reads tables
 * derived from bindings_, so rebuildLookups() has to follow every change to the bindings.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mh {

namespace {

// Folds ASCII letters alone, without the locale, so the bytes of a multi-byte UTF-8 character pass
// through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

void engineBindings(Input& in) {
  in.bindKeysToAxis("Horizontal", {"a", "left"}, {"d", "right"});
  in.bindKeysToAxis("Vertical", {"s", "down"}, {"w", "up"});
  in.bindKeyToButton("left ctrl", "Fire1");
  in.bindKeyToButton("j", "Fire1");
  in.bindPadButton("x", "Fire1");
  in.bindPadButton("right trigger", "Fire1");
  in.bindKeyToButton("left alt", "Fire2");
  in.bindKeyToButton("k", "Fire2");
  in.bindPadButton("b", "Fire2");
  in.bindPadButton("left trigger", "Fire2");
  in.bindKeyToButton("space", "Jump");
  in.bindPadButton("a", "Jump");
  in.bindKeyToButton("left shift", "Boost");
  in.bindPadButton("right shoulder", "Boost");
  in.bindPadButton("left shoulder", "Boost");
  in.bindKeyToButton("escape", "Pause");
  in.bindKeyToButton("p", "Pause");
  in.bindPadButton("start", "Pause");
  // The menus' buttons (the Ui navigates with them), held beside the game's.
  in.bindPadButton("a", "Submit");
  in.bindPadButton("b", "Cancel");
  in.bindPadButton("dpad up", "Up");
  in.bindPadButton("dpad down", "Down");
  in.bindPadButton("dpad left", "Left");
  in.bindPadButton("dpad right", "Right");
}

// A function-local static is built on first use, so a registration made during static
// initialisation works whatever order the source files are initialised in.
std::vector<std::function<void(Input&)>>& addedBindings() {
  static std::vector<std::function<void(Input&)>> added;
  return added;
}

}  // namespace

// Names differing just in ASCII case compare as equivalent, so "M" and "m" share one entry in
// keys_ and one range in keyButtons_.
bool Input::CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

// The order matters: added bindings land behind the engine's in each action's list, and the
// snapshot in defaults_ comes last so that it holds both. Later rebinding changes bindings_ and
// leaves defaults_ alone.
Input::Input(World&) {
  engineBindings(*this);
  for (const auto& bind : addedBindings()) bind(*this);
  defaults_ = bindings_;
}

void Input::addDefaultBindings(std::function<void(Input&)> bind) { addedBindings().push_back(std::move(bind)); }

// ---- Reading ------------------------------------------------------------------------------------

float Input::axis(std::string_view name) const {
  // Uses find() rather than operator[], so asking for an unknown name adds no entry. The value was
  // computed in frameStart(), and the scale is already in it.
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.value;
}

bool Input::button(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}
bool Input::buttonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}
// Can be true together with button() and buttonDown() when a release and a new press arrive in the
// same frame.
bool Input::buttonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}
bool Input::key(std::string_view name) const {
  auto it = keys_.find(name);
  return it != keys_.end() && it->second.held;
}
bool Input::keyDown(std::string_view name) const {
  auto it = keys_.find(name);
  return it != keys_.end() && it->second.down;
}
bool Input::keyUp(std::string_view name) const {
  auto it = keys_.find(name);
  return it != keys_.end() && it->second.up;
}

// ---- Feeding ------------------------------------------------------------------------------------

void Input::feed(InputEvent event) {
  // A NaN or infinity let in here would spread into axis values and pointer deltas, and a NaN held
  // value would break the magnitude comparison in frameStart(). Checking at the single entry to
  // the queue covers replayed events as well.
  if (!std::isfinite(event.value) || !std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
    Log::line("Input: dropped a non-finite value for \"" + event.name + "\"");
    return;
  }
  queue_.push_back(std::move(event));
}

void Input::setAxis(std::string_view axis, std::string_view source, float value) {
  feed({InputEvent::Kind::Axis, std::string(axis), std::string(source), value, {}, 0});
}
// Needs no source: the amount is summed into this frame's delta and zeroed at the next
// frameStart(), so there is nothing to release later.
void Input::addAxisDelta(std::string_view axis, float delta) {
  feed({InputEvent::Kind::AxisDelta, std::string(axis), {}, delta, {}, 0});
}
void Input::pressButton(std::string_view button, std::string_view source) {
  feed({InputEvent::Kind::ButtonPress, std::string(button), std::string(source), 0, {}, 0});
}
void Input::releaseButton(std::string_view button, std::string_view source) {
  feed({InputEvent::Kind::ButtonRelease, std::string(button), std::string(source), 0, {}, 0});
}
void Input::pressKey(std::string_view key, std::string_view source) {
  feed({InputEvent::Kind::KeyPress, std::string(key), std::string(source), 0, {}, 0});
}
void Input::releaseKey(std::string_view key, std::string_view source) {
  feed({InputEvent::Kind::KeyRelease, std::string(key), std::string(source), 0, {}, 0});
}
void Input::movePointer(Vec2 p) { feed({InputEvent::Kind::PointerMove, {}, {}, 0, p, 0}); }
void Input::pressPointer(Vec2 p) { feed({InputEvent::Kind::PointerPress, {}, {}, 0, p, 0}); }
void Input::releasePointer(Vec2 p) { feed({InputEvent::Kind::PointerRelease, {}, {}, 0, p, 0}); }
void Input::pressTouch(int32_t id, Vec2 p) { feed({InputEvent::Kind::TouchPress, {}, {}, 0, p, id}); }
void Input::moveTouch(int32_t id, Vec2 p) { feed({InputEvent::Kind::TouchMove, {}, {}, 0, p, id}); }
void Input::releaseTouch(int32_t id, Vec2 p) { feed({InputEvent::Kind::TouchRelease, {}, {}, 0, p, id}); }
// The text travels in the event's name field, which apply() appends to text_.
void Input::typeText(std::string_view text) { feed({InputEvent::Kind::Text, std::string(text), {}, 0, {}, 0}); }
void Input::releaseSource(std::string_view source) {
  feed({InputEvent::Kind::ReleaseSource, {}, std::string(source), 0, {}, 0});
}

// ---- Bindings -----------------------------------------------------------------------------------

void Input::setBindings(InputBindings bindings) {
  bindings_ = std::move(bindings);
  for (auto& [name, s] : buttons_) {
    // Control-driven holds are recognised by the "key " prefix that apply() gives their source. A
    // button also held by another source, say "touch Jump", stays held; one left with no source
    // goes up right away, without waiting for frameStart().
    auto it = s.sources.begin();
    while (it != s.sources.end()) it = it->rfind("key ", 0) == 0 ? s.sources.erase(it) : it + 1;
    if (s.held && s.sources.empty()) {
      s.held = false;
      s.up = true;
    }
  }
  rebuildLookups();
}

void Input::bindKeyToButton(std::string_view key, std::string_view button) {
  bindings_.add(button, key);
  rebuildLookups();
}

void Input::bindKeysToAxis(std::string_view axis, const std::vector<std::string>& negative,
                           const std::vector<std::string>& positive) {
  // Each direction is stored as an action of its own, so "Horizontal" with "a" and "d" becomes
  // "Horizontal-" listing "a" and "Horizontal+" listing "d". rebuildLookups() joins the two again.
  for (const std::string& k : negative) bindings_.add(axisAction(axis, false), k);
  for (const std::string& k : positive) bindings_.add(axisAction(axis, true), k);
  rebuildLookups();
}

void Input::bindPadButton(std::string_view padButton, std::string_view button) {
  bindings_.add(button, "pad " + std::string(padButton));
  rebuildLookups();
}

std::vector<std::string> Input::padButtonBindings(std::string_view padButton) const {
  std::vector<std::string> out;
  // The lookup table leaves out axis actions, so a pad button bound to an axis direction does not
  // show up here.
  auto [first, last] = keyButtons_.equal_range("pad " + std::string(padButton));
  for (auto it = first; it != last; ++it) out.push_back(it->second);
  return out;
}

void Input::clearBindings() { setBindings({}); }

void Input::setAxisScale(std::string_view axis, float factor) {
  if (!std::isfinite(factor)) {
    Log::line("Input: ignored a non-finite scale for \"" + std::string(axis) + "\"");
    return;
  }
  // Read when frameStart() computes the values, so the current frame's axis() result does not
  // change. Zero silences the axis.
  axisScales_[std::string(axis)] = factor;
}

float Input::axisScale(std::string_view axis) const {
  auto it = axisScales_.find(axis);
  return it == axisScales_.end() ? 1.0f : it->second;
}

// Rebuilds both tables from scratch. Button actions become control-to-button pairs, while the "+"
// and "-" actions of one axis are gathered into a single KeyAxis, whichever comes first.
void Input::rebuildLookups() {
  keyButtons_.clear();
  keyAxes_.clear();
  for (const auto& [action, controls] : bindings_.all()) {
    std::string axisName;
    bool positive = false;
    if (!isAxisAction(action, &axisName, &positive)) {
      for (const std::string& c : controls) keyButtons_.emplace(c, action);
      continue;
    }
    auto it = std::find_if(keyAxes_.begin(), keyAxes_.end(), [&](const KeyAxis& a) { return a.axis == axisName; });
    // insert() hands back an iterator to the new element, which stays usable even if the vector
    // had to reallocate.
    if (it == keyAxes_.end()) it = keyAxes_.insert(keyAxes_.end(), KeyAxis{axisName, {}, {}});
    auto& keys = positive ? it->positive : it->negative;
    keys.insert(keys.end(), controls.begin(), controls.end());
  }
}

// ---- The frame ----------------------------------------------------------------------------------

void Input::press(Switch& s, std::string_view source) {
  if (std::find(s.sources.begin(), s.sources.end(), source) != s.sources.end()) return;  // key repeat
  s.sources.emplace_back(source);
  if (!s.held) s.down = true;
  s.held = true;
}

// The up edge comes when the last source leaves. The down flag is left as it is, so a tap within
// one frame ends with down and up set and held false. A release from a source that holds nothing
// is ignored.
void Input::release(Switch& s, std::string_view source) {
  auto it = std::find(s.sources.begin(), s.sources.end(), source);
  if (it == s.sources.end()) return;
  s.sources.erase(it);
  if (s.sources.empty() && s.held) {
    s.held = false;
    s.up = true;
  }
}

void Input::setHeld(std::string_view axis, std::string_view source, float value) {
  auto& held = axes_[std::string(axis)].held;
  auto it = std::find_if(held.begin(), held.end(), [&](auto& p) { return p.first == source; });
  // Zero removes the source instead of storing 0, so the list names just the sources that are
  // pushing the axis.
  if (value == 0) {
    if (it != held.end()) held.erase(it);
  } else if (it != held.end()) {
    it->second = value;
  } else {
    held.emplace_back(std::string(source), value);
  }
}

void Input::frameStart(World&) {
  // Edges, deltas and text last one frame, so they are cleared before any new event is applied.
  // Released touches are dropped here and not at their release, which keeps them readable for the
  // whole frame in which they lifted.
  for (auto& [name, s] : buttons_) s.down = s.up = false;
  for (auto& [name, s] : keys_) s.down = s.up = false;
  for (auto& [name, a] : axes_) a.delta = 0;
  pointerButton_.down = pointerButton_.up = false;
  std::erase_if(touches_, [](const Touch& t) { return t.released; });
  for (Touch& t : touches_) t.pressed = false;
  text_.clear();
  anyKeyDown_ = false;
  controlsDown_.clear();

  // The events are kept in frame_ for a recorder. A moved-from vector has an unspecified state,
  // hence the explicit clear().
  frame_.events = std::move(queue_);
  queue_.clear();
  for (const InputEvent& e : frame_.events) apply(e);
  // Runs after all events, so key-driven axes follow the keys' final state: a key tapped within
  // one frame gives edges but does not move the axis.
  applyKeyAxes();

  for (auto& [name, a] : axes_) {
    // The largest magnitude wins, and on a tie the earlier candidate stays, starting with the
    // delta. With a delta of 0.2 and held values 0.5 and -0.7, v ends as -0.7; a scale of 2 makes
    // the value -1.4.
    float v = a.delta;
    for (auto& [source, held] : a.held)
      if (std::fabs(held) > std::fabs(v)) v = held;
    a.value = v * axisScale(name);
  }
  pointerDelta_ = pointer_ - lastPointer_;
  lastPointer_ = pointer_;
}

void Input::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::Axis: setHeld(e.name, e.source, e.value); break;
    case K::AxisDelta: axes_[e.name].delta += e.value; break;
    case K::ButtonPress: press(buttons_[e.name], e.source); break;
    case K::ButtonRelease: release(buttons_[e.name], e.source); break;
    case K::KeyPress:
    case K::KeyRelease: {
      bool pressing = e.kind == K::KeyPress;
      Switch& k = keys_[e.name];
      const std::string holder = e.source.empty() ? "keyboard" : e.source;
      if (pressing) {
        // Has to be tested before press() sets held. Key repeats and a second device pressing the
        // same key are thus not reported as new.
        if (!k.held) {
          anyKeyDown_ = true;
          std::string name = e.name;
          for (char& c : name) c = lower(c);
          controlsDown_.push_back(std::move(name));
        }
        press(k, holder);
      } else {
        release(k, holder);
      }
      auto [first, last] = keyButtons_.equal_range(e.name);
      // Builds the source under which the control holds its buttons: "key j" from the keyboard, or
      // "key pad a pad1" when the feeder calls itself "pad1". Two pads pressing the same control
      // therefore hold the button separately.
      const std::string source = "key " + e.name + (e.source.empty() ? "" : " " + e.source);
      for (auto it = first; it != last; ++it)
        pressing ? press(buttons_[it->second], source) : release(buttons_[it->second], source);
      break;
    }
    case K::PointerMove: pointer_ = e.position; break;
    case K::PointerPress:
      pointer_ = e.position;
      press(pointerButton_, "pointer");
      break;
    case K::PointerRelease:
      pointer_ = e.position;
      release(pointerButton_, "pointer");
      break;
    case K::TouchPress:
    case K::TouchMove:
    case K::TouchRelease: applyTouch(e); break;
    case K::Text: text_ += e.name; break;
    case K::ReleaseSource:
      // setHeld() gets the name of an existing entry, so axes_ does not grow while it is being
      // iterated.
      for (auto& [name, a] : axes_) setHeld(name, e.source, 0);
      for (auto& [name, s] : buttons_) release(s, e.source);
      // Keys that source pressed (a gamepad's buttons), and the buttons they hold.
      for (auto& [name, k] : keys_) {
        if (std::find(k.sources.begin(), k.sources.end(), e.source) == k.sources.end()) continue;
        release(k, e.source);
        // Must match the source text composed for key events above, or the buttons held through
        // this key would stay down.
        const std::string source = "key " + name + " " + e.source;
        for (auto& [button, s] : buttons_) release(s, source);
      }
      break;
  }
}

void Input::applyTouch(const InputEvent& e) {
  // Released touches are skipped, so a finger id reused within the same frame gets a second entry
  // and the finished touch keeps its release. A repeated press of a finger still down changes
  // nothing.
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.touch && !t.released; });
  if (e.kind == InputEvent::Kind::TouchPress) {
    if (it == touches_.end()) touches_.push_back({e.touch, e.position, true, false});
    return;
  }
  if (it == touches_.end()) return;  // a move or lift of a finger we never saw go down
  it->position = e.position;
  if (e.kind == InputEvent::Kind::TouchRelease) it->released = true;
}

void Input::applyKeyAxes() {
  for (const KeyAxis& b : keyAxes_) {
    // key() ignores which device holds the control, so "pad ..." and "mouse ..." controls can
    // drive an axis too.
    auto anyHeld = [&](const std::vector<std::string>& keys) {
      return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return key(k); });
    };
    // One direction gives 1 - 0 = 1 or 0 - 1 = -1. Both or neither give 0, which makes setHeld()
    // drop the "keyboard" source and leaves the axis to the others.
    float v = float(anyHeld(b.positive)) - float(anyHeld(b.negative));
    setHeld(b.axis, "keyboard", v);
  }
}

}  // namespace mh
