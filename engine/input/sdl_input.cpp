#include "engine/input/sdl_input.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/gcc_warnings.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace mh {

namespace {

// The names Input's pad bindings know the gamepad's face, shoulder and menu buttons by.
const char* padButtonName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "a";
    case SDL_CONTROLLER_BUTTON_B: return "b";
    case SDL_CONTROLLER_BUTTON_X: return "x";
    case SDL_CONTROLLER_BUTTON_Y: return "y";
    case SDL_CONTROLLER_BUTTON_BACK: return "back";
    case SDL_CONTROLLER_BUTTON_START: return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "left shoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "right shoulder";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "left stick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "right stick";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad right";
    default: return nullptr;
  }
}

// A stick's two axes with a round dead zone, rescaled so that leaving the dead zone starts from 0.
Vec2 deadZoned(float x, float y) {
  float length = std::sqrt(x * x + y * y);
  if (length < SdlInput::kStickDeadZone) return {0, 0};
  float scaled = std::min(1.0f, (length - SdlInput::kStickDeadZone) / (1 - SdlInput::kStickDeadZone));
  return Vec2(x, y) * (scaled / length);
}

// The mouse's buttons as controls in Input's key space.
const char* mouseButtonName(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return "mouse left";
    case SDL_BUTTON_MIDDLE: return "mouse middle";
    case SDL_BUTTON_RIGHT: return "mouse right";
    case SDL_BUTTON_X1: return "mouse 4";
    case SDL_BUTTON_X2: return "mouse 5";
    default: return nullptr;
  }
}

float axisValue(Sint16 raw) { return raw < 0 ? raw / 32768.0f : raw / 32767.0f; }

}  // namespace

SdlInput::SdlInput(World& world) : input_(world.system<Input>()), gamepads_(world.system<Gamepads>()) {}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_)
    if (pad.handle) SDL_GameControllerClose(pad.handle);
}

void SdlInput::setScreenSize(int width, int height) {
  width_ = float(width);
  height_ = float(height);
}

MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN  // see engine/core/gcc_warnings.h
std::string SdlInput::keyName(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
  switch (key) {
    case SDLK_SPACE: return "space";
    case SDLK_RETURN: return "return";
    case SDLK_KP_ENTER: return "enter";
    case SDLK_ESCAPE: return "escape";
    case SDLK_TAB: return "tab";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_DELETE: return "delete";
    case SDLK_INSERT: return "insert";
    case SDLK_HOME: return "home";
    case SDLK_END: return "end";
    case SDLK_PAGEUP: return "page up";
    case SDLK_PAGEDOWN: return "page down";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_LSHIFT: return "left shift";
    case SDLK_RSHIFT: return "right shift";
    case SDLK_LCTRL: return "left ctrl";
    case SDLK_RCTRL: return "right ctrl";
    case SDLK_LALT: return "left alt";
    case SDLK_RALT: return "right alt";
    default: break;
  }
  // Letters, digits and punctuation: SDL's key codes for them are their (lower-case) characters.
  if (key > ' ' && key < 127) return std::string(1, char(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key));
  return {};
}
MH_GCC_RESTRICT_FALSE_POSITIVE_END

PadStyle SdlInput::padStyle(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return PadStyle::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return PadStyle::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadStyle::Nintendo;
    default: return PadStyle::Generic;
  }
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      std::string name = keyName(e.key.keysym.sym);
      if (name.empty()) return true;
      if (e.type == SDL_KEYDOWN) {
        gamepads_.used(InputDevice::KeyboardMouse);
        heldKeys_.insert(name);
        input_.pressKey(name);
      } else {
        heldKeys_.erase(name);
        input_.releaseKey(name);
      }
      return true;
    }
    case SDL_TEXTINPUT: input_.typeText(e.text.text); return true;

    case SDL_MOUSEMOTION:
      // A nudge of the desk is not the player changing hands.
      if (std::abs(e.motion.xrel) + std::abs(e.motion.yrel) > kMouseNudge) gamepads_.used(InputDevice::KeyboardMouse);
      input_.movePointer({float(e.motion.x), float(e.motion.y)});
      if (cursorLocked_ || lookButton_) {
        input_.addAxisDelta("Mouse X", float(e.motion.xrel) * kMouseScale);
        input_.addAxisDelta("Mouse Y", float(-e.motion.yrel) * kMouseScale);  // up is positive
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) gamepads_.used(InputDevice::KeyboardMouse);
      Vec2 at{float(e.button.x), float(e.button.y)};
      if (e.button.button == SDL_BUTTON_LEFT) {
        primaryButton_ = down;
        down ? input_.pressPointer(at) : input_.releasePointer(at);
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        lookButton_ = down;
      }
      // Every mouse button is also a control that bindings may give an action; a finger's
      // emulated clicks are only the pointer.
      const char* name = e.button.which == SDL_TOUCH_MOUSEID ? nullptr : mouseButtonName(e.button.button);
      if (name) {
        if (down) {
          heldKeys_.insert(name);
          input_.pressKey(name);
        } else {
          heldKeys_.erase(name);
          input_.releaseKey(name);
        }
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      gamepads_.used(InputDevice::KeyboardMouse);
      float notches = float(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      input_.addAxisDelta("Mouse ScrollWheel", notches * kMouseScale);
      return true;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 at{e.tfinger.x * width_, e.tfinger.y * height_};
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        gamepads_.used(InputDevice::KeyboardMouse);
        if (it == fingers_.end()) it = fingers_.emplace(e.tfinger.fingerId, nextFinger_++).first;
        input_.pressTouch(it->second, at);
      } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          input_.moveTouch(it->second, at);
        } else {
          input_.releaseTouch(it->second, at);
          fingers_.erase(it);
        }
      }
      return true;
    }

    case SDL_CONTROLLERAXISMOTION: padAxis(e.caxis.which, e.caxis.axis, axisValue(e.caxis.value)); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      padButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); return true;
    case SDL_JOYDEVICEADDED: joystickAdded(e.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: return true;  // a joystick without a mapping was never opened

    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        setScreenSize(e.window.data1, e.window.data2);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The window will not hear the releases of what is held now.
        releaseEverything();
      } else {
        return false;
      }
      return true;
    default: return false;
  }
}

void SdlInput::releaseEverything() {
  for (const std::string& key : heldKeys_) input_.releaseKey(key);
  heldKeys_.clear();
  if (primaryButton_) input_.releasePointer(input_.pointerPosition());
  primaryButton_ = false;
  lookButton_ = false;
}

std::string SdlInput::padSource(SDL_JoystickID id) { return "gamepad " + std::to_string(id); }

void SdlInput::padAxis(SDL_JoystickID id, int axis, float value) {
  Pad& pad = pads_[id];
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.stick[0] = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad.stick[1] = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: pad.stick[2] = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pad.stick[3] = value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
      int i = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
      bool pressed = value > kTriggerPress;
      if (pressed == pad.trigger[i]) return;
      pad.trigger[i] = pressed;
      if (pressed) gamepads_.used(InputDevice::Gamepad, id);
      const std::string source = padSource(id);
      pad.sources.insert(source);
      const char* control = i == 0 ? "pad left trigger" : "pad right trigger";
      pressed ? input_.pressKey(control, source) : input_.releaseKey(control, source);
      return;
    }
    default: return;
  }
  feedSticks(id, pad);
}

void SdlInput::feedSticks(SDL_JoystickID id, Pad& pad) {
  // SDL's stick y grows downwards; the game's "Vertical" and "Mouse Y" grow upwards.
  Vec2 move = deadZoned(pad.stick[0], -pad.stick[1]);
  Vec2 look = deadZoned(pad.stick[2], -pad.stick[3]);
  if (move != Vec2(0) || look != Vec2(0)) gamepads_.used(InputDevice::Gamepad, id);
  std::string source = padSource(id);
  pad.sources.insert(source);
  input_.setAxis("Horizontal", source, move.x);
  input_.setAxis("Vertical", source, move.y);
  input_.setAxis("Mouse X", source, look.x);
  input_.setAxis("Mouse Y", source, look.y);
}

void SdlInput::padButton(SDL_JoystickID id, int button, bool pressed) {
  Pad& pad = pads_[id];
  if (pressed) gamepads_.used(InputDevice::Gamepad, id);
  int dpad = button - SDL_CONTROLLER_BUTTON_DPAD_UP;  // up, down, left, right are consecutive
  if (dpad >= 0 && dpad < 4) {
    pad.dpad[dpad] = pressed;
    feedDpad(id, pad);  // walks, and below holds what the d-pad is bound to (the menus' directions)
  }
  const char* name = padButtonName(button);
  if (!name) return;
  // The pad's buttons are controls in Input's key space; the bindings say what they drive.
  const std::string source = padSource(id);
  pad.sources.insert(source);
  const std::string control = std::string("pad ") + name;
  pressed ? input_.pressKey(control, source) : input_.releaseKey(control, source);
}

void SdlInput::feedDpad(SDL_JoystickID id, Pad& pad) {
  std::string source = padSource(id) + " dpad";
  pad.sources.insert(source);
  input_.setAxis("Horizontal", source, float(pad.dpad[3]) - float(pad.dpad[2]));
  input_.setAxis("Vertical", source, float(pad.dpad[0]) - float(pad.dpad[1]));
}

void SdlInput::padAdded(int deviceIndex) {
  // Opening needs SDL's controller subsystem; without it (tests, headless runs) events by instance
  // id still work, only nothing is opened.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  // A pad is reported both as a joystick and as a controller; it is opened once.
  auto known = pads_.find(SDL_JoystickGetDeviceInstanceID(deviceIndex));
  if (known != pads_.end() && known->second.handle) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::line(std::string("Input: cannot open game controller: ") + SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  pads_[id].handle = controller;
  const char* name = SDL_GameControllerName(controller);
  gamepads_.padConnected({id, name ? name : "unnamed pad", padStyle(SDL_GameControllerGetType(controller))});
}

void SdlInput::padRemoved(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  if (it->second.handle) SDL_GameControllerClose(it->second.handle);
  // SDL may not report the releases of what was held when the pad went.
  for (const std::string& source : it->second.sources) input_.releaseSource(source);
  pads_.erase(it);
  gamepads_.padDisconnected(id);
}

void SdlInput::joystickAdded(int deviceIndex) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  // A pad whose mapping came after SDL first saw it (from the game's mapping files) is reported as
  // a joystick only: open it here. Any other joystick is left alone, with what the player needs to
  // write a mapping line for it.
  if (SDL_IsGameController(deviceIndex)) {
    padAdded(deviceIndex);
    return;
  }
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  const char* name = SDL_JoystickNameForIndex(deviceIndex);
  Log::line(std::string("Input: joystick \"") + (name ? name : "unnamed") + "\" (GUID " + guid +
            ") has no game controller mapping and is not used; a line for it in gamecontrollerdb.txt adds one");
}

}  // namespace mh
