#pragma once
// One input state per frame: named axes, buttons, keyboard keys, the pointer, touches and typed
// text. Everything that produces input (the desktop mapping in sdl_input.h, the on-screen controls,
// automation scripts, tests, a replay) feeds it; game code only reads it.
//
// Reading (game code):
//   const Input& in = world.system<Input>();
//   float h = in.axis("Horizontal");              // unknown names read 0
//   if (in.buttonDown("Jump")) ...                // true for exactly one frame per press
//   if (in.keyDown("m")) ...                      // key names are case-insensitive; see below
//
// Feeding, for example from an on-screen control (a joystick, a swipe area, a touch button):
//   Input& in = world.system<Input>();
//   in.setAxis("Horizontal", "joystick", x);      // held: the value stays until this source sets it again
//   in.setAxis("Vertical", "joystick", y);
//   in.addAxisDelta("Mouse X", dx);               // delta: movement since the last frame, summed per frame
//   in.pressButton("Jump", "touch Jump");         // held until the same source releases it
//   in.releaseButton("Jump", "touch Jump");
//   in.releaseSource("joystick");                 // when the control is hidden or disabled: drops every
//                                                 // axis value and button that source holds
// Give each control its own source id (any text). A held axis reads the value of largest magnitude
// among its sources (and this frame's delta total), so the keyboard, a gamepad stick and an on-screen
// joystick can drive "Horizontal" side by side; a button is held while any source holds it.
//
// Timing: feeds are queued and take effect at the next frameStart (phase 1 of the frame), in the
// order they came. A control that feeds during a frame is therefore seen by game code on the next
// frame. A press and a release that arrive within one frame (a tap) still read as went-down and
// went-up for that one frame, with the button not held.
//
// Keyboard: keys are named in lower case: "a".."z", "0".."9", "space", "return", "enter" (keypad),
// "escape", "tab", "backspace", "delete", "insert", "home", "end", "page up", "page down", "up", "down", "left",
// "right", "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
// "f1".."f12", and printable characters by themselves (",", "-", ...); mouse and gamepad buttons
// are fed as keys too, named "mouse ..." and "pad ..." (input_bindings.h). Default bindings that hold
// for every feeder: "a"/"d" and "left"/"right" drive "Horizontal", "w"/"s" and "up"/"down" drive
// "Vertical", raw: -1, 0 or 1 with no smoothing (both keys of one direction held: 0); keys bound to
// buttons are listed in engineBindings() in input.cpp and in README.md. A game adds its own
// actions with addDefaultBindings() before it makes its first world.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/core/world_system.h"
#include "engine/input/input_bindings.h"

namespace mh {

class World;

// One fed input event. A frame's events, in order, are the whole input of that frame: record them
// and feed them back to reproduce it.
struct InputEvent {
  enum class Kind {
    Axis,            // name: axis, source, value: held value (0 clears)
    AxisDelta,       // name: axis, value: amount added this frame
    ButtonPress,     // name: button, source
    ButtonRelease,   // name: button, source
    KeyPress,        // name: key
    KeyRelease,      // name: key
    PointerMove,     // position
    PointerPress,    // position (primary button)
    PointerRelease,  // position
    TouchPress,      // touch id, position
    TouchMove,       // touch id, position
    TouchRelease,    // touch id, position
    Text,            // name: the typed text (UTF-8)
    ReleaseSource,   // source: every axis value and button it holds goes
  };
  Kind kind = Kind::Axis;
  std::string name;
  std::string source;
  float value = 0;
  Vec2 position{0};
  int32_t touch = 0;

  bool operator==(const InputEvent&) const = default;

  template <class D>
  static void describe(D& d) {
    d.field("kind", &InputEvent::kind);
    d.field("name", &InputEvent::name);
    d.field("source", &InputEvent::source);
    d.field("value", &InputEvent::value);
    d.field("position", &InputEvent::position);
    d.field("touch", &InputEvent::touch);
  }
};

// What one frame was fed, as applied at its frameStart.
struct InputFrame {
  std::vector<InputEvent> events;
  template <class D>
  static void describe(D& d) {
    d.field("events", &InputFrame::events);
  }
};

// A finger on the screen. Pressed and released are this frame's changes; a finger that touched
// and lifted within one frame is listed once with both set.
struct Touch {
  int32_t id = 0;
  Vec2 position{0};  // screen pixels, origin top left
  bool pressed = false;
  bool released = false;
};

class Input : public WorldSystem {
 public:
  explicit Input(World& world);

  // ---- This frame's state ----
  float axis(std::string_view name) const;
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  bool anyKeyDown() const { return anyKeyDown_; }

  Vec2 pointerPosition() const { return pointer_; }    // screen pixels, origin top left
  Vec2 pointerDelta() const { return pointerDelta_; }  // movement since the last frame
  bool pointerHeld() const { return pointerButton_.held; }
  bool pointerDown() const { return pointerButton_.down; }
  bool pointerUp() const { return pointerButton_.up; }
  const std::vector<Touch>& touches() const { return touches_; }  // held ones and this frame's releases
  const std::string& typedText() const { return text_; }

  // The events applied at this frame's start (what a recorder stores).
  const InputFrame& frame() const { return frame_; }

  // ---- Feeding (queued until the next frameStart) ----
  void setAxis(std::string_view axis, std::string_view source, float value);
  void addAxisDelta(std::string_view axis, float delta);
  void pressButton(std::string_view button, std::string_view source);
  void releaseButton(std::string_view button, std::string_view source);
  // `source` tells apart devices that give the same control (two gamepads); empty for the keyboard.
  void pressKey(std::string_view key, std::string_view source = {});
  void releaseKey(std::string_view key, std::string_view source = {});
  void movePointer(Vec2 position);
  void pressPointer(Vec2 position);
  void releasePointer(Vec2 position);
  void pressTouch(int32_t id, Vec2 position);
  void moveTouch(int32_t id, Vec2 position);
  void releaseTouch(int32_t id, Vec2 position);
  void typeText(std::string_view text);
  void releaseSource(std::string_view source);
  // Any event, as recorded; the functions above are shorthands for it. Non-finite values are
  // dropped with a log line.
  void feed(InputEvent event);

  // ---- Bindings: the controls that drive buttons and axes, whoever presses them ----
  // Controls are names in the key space (see input_bindings.h): keyboard keys, "mouse ..." and
  // "pad ..." buttons, all fed as key presses. A control bound to a button holds it under the
  // source "key <name>" (followed by the feeder's source when it gave one: each pad its own).
  const InputBindings& bindings() const { return bindings_; }
  // What this Input started with: the engine's bindings and every game's added ones.
  const InputBindings& defaultBindings() const { return defaults_; }
  // Takes effect at once. Buttons held through a control let go (the control may now mean
  // something else); held keys drive the axes of the new bindings from the next frame.
  void setBindings(InputBindings bindings);

  // Shorthands that add to the bindings.
  void bindKeyToButton(std::string_view key, std::string_view button);
  // Held keys drive the axis to -1 (negative), +1 (positive) or 0, under the source "keyboard".
  void bindKeysToAxis(std::string_view axis, const std::vector<std::string>& negative,
                      const std::vector<std::string>& positive);
  // A gamepad button ("a", "left shoulder", "dpad up"; the control "pad <name>") holds the button.
  // The d-pad also drives "Horizontal" and "Vertical" itself (sdl_input.h).
  void bindPadButton(std::string_view padButton, std::string_view button);
  // The buttons a gamepad button is bound to.
  std::vector<std::string> padButtonBindings(std::string_view padButton) const;
  void clearBindings();

  // Bindings every Input made from now on starts with, after the engine's own (process-wide, main
  // thread): a game binds its own actions here.
  static void addDefaultBindings(std::function<void(Input&)> bind);

  // A factor on everything the axis reads from the next frame on, whoever feeds it: a player's
  // look sensitivity; a negative factor reverses the axis. 1 unless set.
  void setAxisScale(std::string_view axis, float factor);
  float axisScale(std::string_view axis) const;

  // The controls (keys, mouse and pad buttons) that went down this frame, in the order they came:
  // what a page that lets the player choose a control listens to.
  const std::vector<std::string>& controlsDown() const { return controlsDown_; }

  void frameStart(World&) override;

 private:
  struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Switch {
    std::vector<std::string> sources;  // who holds it
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct AxisState {
    std::vector<std::pair<std::string, float>> held;  // value per source
    float delta = 0;
    float value = 0;
  };
  struct KeyAxis {
    std::string axis;
    std::vector<std::string> negative, positive;
  };

  void apply(const InputEvent& e);
  static void press(Switch& s, std::string_view source);
  static void release(Switch& s, std::string_view source);
  void setHeld(std::string_view axis, std::string_view source, float value);
  void applyKeyAxes();
  void rebuildLookups();
  void applyTouch(const InputEvent& e);

  std::vector<InputEvent> queue_;
  InputFrame frame_;

  std::map<std::string, AxisState, std::less<>> axes_;
  std::map<std::string, Switch, std::less<>> buttons_;
  std::map<std::string, Switch, CaseInsensitiveLess> keys_;
  Switch pointerButton_;
  Vec2 pointer_{0};
  Vec2 pointerDelta_{0};
  Vec2 lastPointer_{0};
  std::vector<Touch> touches_;
  std::string text_;
  bool anyKeyDown_ = false;

  InputBindings bindings_, defaults_;
  // Derived from bindings_ by rebuildLookups().
  std::multimap<std::string, std::string, CaseInsensitiveLess> keyButtons_;  // control -> button
  std::vector<KeyAxis> keyAxes_;
  std::vector<std::string> controlsDown_;
  std::map<std::string, float, std::less<>> axisScales_;
};

}  // namespace mh

MH_ENUM_NAMES(mh::InputEvent::Kind, "Axis", "AxisDelta", "ButtonPress", "ButtonRelease", "KeyPress", "KeyRelease",
              "PointerMove", "PointerPress", "PointerRelease", "TouchPress", "TouchMove", "TouchRelease", "Text",
              "ReleaseSource");
